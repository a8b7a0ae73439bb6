/*
 * Tests the creation draft, a JSON record of a member's choices, and the functions that turn it
 * into requests for the studios. A draft is built fresh, from a raw record or from the stored
 * drafts, and edits go through change, which raises inputRevision when an input really differs.
 * That revision then travels in the context and in the quick studio id, so later steps can tell
 * which inputs they were made from. The last test covers the taste image list, which is imported,
 * toggled and filtered as plain JSON.
 */
#include "creation/flow/creation_draft.h"
#include "creation/flow/creation_handoff.h"
#include "creation/flow/taste_gate.h"

#include <gtest/gtest.h>

namespace sv::test {
namespace {

// The text must parse, since the result is dereferenced without a check.
Json json(const char* text) {
    return *parseJson(text);
}

TEST(CreationDraft, FreshDraftsFollowTheirWayIn) {
    struct Case {
        std::optional<QString> coach;
        std::optional<QString> style;
        const char* expected;
    };
    // The way in sets the first stage: no coach starts at preview, a coach at taste, and a style
    // goes straight to photo with its outcome already set.
    for (const auto& [coach, style, expected] : {
             Case{{}, {}, R"({"entryPoint":"home","stage":"preview","quantity":1,"coachExplicit":false})"},
             Case{"coach_d01",
                  {},
                  R"({"entryPoint":"coach","stage":"taste","quantity":1,"coachId":"coach_d01",
                      "entryCoach":"coach_d01","coachExplicit":true})"},
             Case{"coach_d01", "my-arrival",
                  R"({"entryPoint":"lookbook","stage":"photo","quantity":1,"coachId":"coach_d01",
                      "entryCoach":"coach_d01","coachExplicit":true,"templateId":"my-arrival",
                      "outcome":"teaser","purposeExplicit":true})"},
         }) {
        Json record = CreationDraft::fresh(coach, "mina", style).record();
        EXPECT_EQ(record["version"], 1);
        EXPECT_EQ(record["ownerUid"], "mina");
        EXPECT_EQ(textAt(record, "draftId").size(), 32);
        EXPECT_EQ(record["personalRequest"], "") << "added by the constructor";
        EXPECT_FALSE(record.contains("inputRevision")) << "nothing counts as a change";
        // These four were checked above. The id differs for each draft, so it could not be part of
        // a fixed expected text.
        for (const char* key : {"version", "draftId", "ownerUid", "personalRequest"})
            record.erase(key);
        EXPECT_EQ(encodeJson(record), encodeJson(json(expected)));
    }
    EXPECT_NE(CreationDraft::fresh({}, "a", {}).id(), CreationDraft::fresh({}, "a", {}).id());
}

TEST(CreationDraft, OnlyARealChangeOfAnInputCountsAndDropsWhatWasDerived) {
    // Results worked out from the inputs. A counted change must drop them because they no longer
    // match what the member chose.
    const Json derived =
        json(R"({"quoteId":"q","advice":"a","recommendations":[],"selectedRecommendation":1})");
    struct Case {
        const char* key;
        Json value;
        qint64 revision;
        bool keepsDerived;
    };
    Json stored = derived;
    // Starts at revision 4, so 5 below means the change counted and 4 means it did not. It has no
    // personalRequest: the constructor adds an empty one, which is why setting "" is no change
    // while a single space is.
    stored.update(json(R"({"draftId":"d","quantity":1,"inputRevision":4,"mood":"chic",
        "tasteImages":[{"id":"taste-mono"},{"id":"taste-neon"}],"stage":"taste"})"));
    // Values are compared exactly, so the same two taste images in another order count as a
    // change. The stage, the taste filter, the scroll position and the local file path are not
    // inputs and leave the revision alone even when they are new.
    for (const auto& [key, value, revision, keepsDerived] : {
             Case{"mood", "chic", 4, true},
             Case{"mood", "fresh", 5, false},
             Case{"tasteImages", json(R"([{"id":"taste-mono"},{"id":"taste-neon"}])"), 4, true},
             Case{"tasteImages", json(R"([{"id":"taste-neon"},{"id":"taste-mono"}])"), 5, false},
             Case{"personalRequest", "", 4, true},
             Case{"personalRequest", " ", 5, false},
             Case{"seconds", 8, 5, false},
             Case{"stage", "coach", 4, true},
             Case{"tasteFilter", "헤어", 4, true},
             Case{"tasteScroll", 120.5, 4, true},
             Case{"sourceFile", "/a/flow.png", 4, true},
         }) {
        CreationDraft draft(stored);
        draft.change(key, value);
        EXPECT_EQ(draft.revision(), revision) << key << " " << value;
        // The value is stored in each case, also when it does not count.
        EXPECT_EQ(draft[key], value);
        EXPECT_EQ(draft.record().contains("advice"), keepsDerived) << key << " " << value;
    }
}

TEST(CreationDraft, AnOlderRecordGainsItsQuantityAsAChange) {
    // A record without a quantity gets 1 and moves from revision 0 to 1. One that already has it
    // keeps its revision, here 3.
    EXPECT_EQ(CreationDraft(json(R"({"draftId":"d"})")).revision(), 1);
    EXPECT_EQ(CreationDraft(json(R"({"draftId":"d","quantity":1,"inputRevision":3})")).revision(), 3);
    // A stored quantity other than 1 is replaced.
    EXPECT_EQ(CreationDraft(json(R"({"quantity":2})"))["quantity"], 1);
    EXPECT_EQ(CreationDraft(json(R"({"personalRequest":"keep"})")).text("personalRequest"), "keep");
    EXPECT_EQ(CreationDraft(json(R"({})")).stage(), "taste");
}

TEST(CreationDraft, StoredDraftsAreTakenOnlyForTheirOwner) {
    // The key joins a scope and the owner. A style takes precedence over a coach, and home is used
    // when neither is given.
    EXPECT_EQ(creationDraftKey({}, {}, "guest"), "home:guest");
    EXPECT_EQ(creationDraftKey("coach_d01", {}, "mina"), "coach_d01:mina");
    EXPECT_EQ(creationDraftKey("coach_d01", "cover-star", "mina"), "cover-star:mina");

    // The second entry sits under a guest key but belongs to somebody else, and the third is no
    // object.
    const Json drafts = json(R"({"home:mina":{"draftId":"mine","ownerUid":"mina","quantity":1},
        "home:guest":{"draftId":"other","ownerUid":"somebody"},"coach_c01:mina":"not a draft"})");
    EXPECT_EQ(loadCreationDraft(drafts, "home:mina", "mina", {}, {}).id(), "mine");
    // A foreign owner, a value that is no draft and a missing key all lead to a new draft for the
    // given coach instead of an error.
    for (const char* key : {"home:guest", "coach_c01:mina", "nothing:mina"}) {
        const CreationDraft fresh = loadCreationDraft(drafts, key, "mina", "coach_c01", {});
        EXPECT_NE(fresh.id(), "other");
        EXPECT_EQ(fresh.text("entryCoach"), "coach_c01") << key;
    }
}

TEST(CreationDraft, TheContextHasItsKeysInOrderAndNoEffectiveCoach) {
    CreationDraft draft(json(R"({"draftId":"d","quantity":1,"outcome":"teaser","sourceImageId":"img",
        "personalRequest":"밝게","mood":"fresh","templateId":"cover-star","sourceFile":"/f.png"})"));
    // Outcome appears as purpose and sourceImageId as identityAssetId, while the local sourceFile
    // is left out. The coach stays null because none was chosen, although effectiveCoach below
    // still names one.
    EXPECT_EQ(
        encodeJson(draft.context()),
        R"({"draftId":"d","inputRevision":0,"purpose":"teaser","coachId":null,"templateId":"cover-star",)"
        R"("mood":"fresh","personalRequest":"밝게","tasteImages":[],"identityAssetId":"img",)"
        R"("referenceAssetIds":[]})");
    // Without a chosen coach the outcome decides: teaser gives coach_d02 and makeup gives
    // coach_c01.
    EXPECT_EQ(draft.effectiveCoach(), "coach_d02");
    draft.change("outcome", "makeup");
    EXPECT_EQ(draft.effectiveCoach(), "coach_c01");
    EXPECT_EQ(draft.context()["inputRevision"], 1);
    EXPECT_EQ(preferenceCoach(""), "coach_c01");
}

TEST(CreationDraft, TheSurveyAndTheQuickStudioReadTheLabels) {
    CreationDraft draft(json(R"({"draftId":"d","quantity":1,"mood":"chic","outcome":"profile",
        "personalRequest":"  ","tasteImages":[{"id":"idol.1","label":"무대 컷"},
        {"id":"taste-eye","category":"메이크업","label":"눈매 · 은은한 컬러"}]})"));
    const Json profile = json(R"({"id":"coach_c01","field":"acting","name":"Coach"})");
    const Json survey = creationSurvey(draft, profile);
    // A request of blanks gets no entry. A taste image with a category is written as category and
    // label, one without by its label alone.
    EXPECT_EQ(
        encodeJson(survey["responses"]),
        R"([{"question":"원하는 분위기","answer":"시크"},{"question":"만들고 싶은 결과","answer":"프로필 · 화보"},)"
        R"x({"question":"선택한 취향 참고 (사진 분석 아님)","answer":"무대 컷, 메이크업: 눈매 · 은은한 컬러"}])x");
    EXPECT_EQ(survey["version"], "creation-preferences-v2");
    EXPECT_EQ(survey["creationContext"]["draftId"], "d");

    // Here the categories are dropped and the request is added as it is: the three spaces at the
    // end are one separator and the two blanks of the request.
    EXPECT_EQ(quickStudioWish(draft, "PINK DEBUT"),
              "프로필 · 화보 · PINK DEBUT. 무대 컷, 눈매 · 은은한 컬러.   ");
    EXPECT_EQ(quickStudioMood(draft), "chic");
    draft.change("mood", "fresh");
    EXPECT_EQ(quickStudioMood(draft), "nude");
    // The draft id and its revision. The change of mood above made the revision 1, so new inputs
    // give a new id.
    EXPECT_EQ(quickStudioDraftId(draft), QString("d:1"));

    // The field comes from the coach's profile and replaces the template's own, so acting becomes
    // dance. The chosen style is kept beside the template under its own key.
    const Json plan = filmStudioPlan(json(R"({"templateId":"magazine-v1","field":"acting"})"),
                                     json(R"({"id":"coach_d02","field":"dance"})"), "cover-star", draft);
    EXPECT_EQ(plan["field"], "dance");
    EXPECT_EQ(plan["coachId"], "coach_d02");
    EXPECT_EQ(plan["recommendationTemplateId"], "cover-star");
    EXPECT_EQ(plan["creationContext"], draft.context());
}

TEST(CreationDraft, TheGateTogglesFiltersAndImports) {
    // The label is taken from the title, or from the id when there is no title. An entry that is
    // no object is skipped.
    const Json imported =
        *importedTasteImages(json(R"({"selected":[{"id":"idol.a","title":"A"},{"id":"idol.b"},"junk"]})"));
    EXPECT_EQ(encodeJson(imported),
              R"([{"id":"idol.a","title":"A","label":"A"},{"id":"idol.b","label":"idol.b"}])");
    // A result that is an array at the top level yields nothing at all, as opposed to an empty
    // selection.
    EXPECT_FALSE(importedTasteImages(json("[]")));

    const Json& mono = tasteExamples()[0];
    // An example that is not in the list yet is added at its end and marked with the taste role.
    Json picked = toggledTasteImages(imported, mono);
    EXPECT_EQ(picked.back()["role"], "taste");
    // The filter for selected images looks among the built-in examples, so the two imported images
    // are not counted: one match with mono picked, none without it.
    EXPECT_EQ(filteredTasteExamples("선택한 이미지", picked).size(), 1);
    EXPECT_EQ(filteredTasteExamples("선택한 이미지", imported).size(), 0);
    EXPECT_EQ(filteredTasteExamples("의상", picked).size(), 2);
    EXPECT_EQ(filteredTasteExamples("전체", picked).size(), 7);
    // Toggling the same example again removes it and leaves the imported entries exactly as they
    // were.
    EXPECT_EQ(toggledTasteImages(picked, mono), imported);
}

} // namespace
} // namespace sv::test
