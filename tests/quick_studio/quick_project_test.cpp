/*
 * Covers the rules that a quick studio project lives by. A snapshot must have its required fields,
 * and may then replace the shown one depending on the followed project and the revision. Filing it
 * in the member's record can clear what belonged to an earlier project. Its operations yield the
 * asset list, the file names and the active, reviewed or failed step. The remaining tests cover
 * templates, film options, record keys and labels.
 */
#include "base/errors.h"
#include "quick_studio/engine/film_templates.h"
#include "quick_studio/engine/quick_project.h"

#include <gtest/gtest.h>

namespace sv::quick {
namespace {

// Holds just the four fields that a complete snapshot needs, so a test can erase one and know what
// made it incomplete.
Json snapshot(const std::string& id, int revision) {
    return {{"id", id}, {"revision", revision}, {"policy", {{"brief", Json::object()}}}, {"sourceId", "s"}};
}

// Stored projects keep the style names, and the cards show the packaged posters and clips.
TEST(QuickFilmTemplates, AreTheThreeMainTemplatesUnderTheStudiosOwnStyleNames) {
    const QList<FilmTemplateChoice>& choices = quickFilmTemplates();
    // Must stop the test on failure, because the loop below uses the same index on the fixed array
    // of three.
    ASSERT_EQ(choices.size(), 3);
    const std::array<std::array<const char*, 5>, 3> expected{{
        {"cover-star", "PINK DEBUT", "magazine", "assets/images/glam-template-pink-debut.jpg",
         "assets/images/glam-template-pink-debut.mp4"},
        {"my-arrival", "MY ARRIVAL", "pop", "assets/clips/template-my-arrival.jpg",
         "assets/clips/template-my-arrival.mp4"},
        {"metal-icon", "STREET ICON", "metal", "assets/lookbook_20261025/street_icon.jpg",
         "assets/lookbook_20261025/street_icon.mp4"},
    }};
    for (qsizetype i = 0; i < choices.size(); ++i) {
        const auto& [id, title, style, poster, preview] = expected[size_t(i)];
        EXPECT_EQ(choices[i].id, id);
        EXPECT_EQ(choices[i].title, title);
        EXPECT_EQ(choices[i].style, style);
        EXPECT_EQ(choices[i].poster, poster);
        EXPECT_EQ(choices[i].preview, preview);
    }
}

TEST(QuickSnapshots, AreAppliedInRevisionOrderOfTheFollowedProjectOnly) {
    struct Case {
        const char* what;
        std::optional<QString> followed;
        Json shown;
        Json incoming;
        bool applies;
    };
    // Revisions are compared within one project. Equal revisions apply, 4 after 5 does not. A
    // followed project shuts out another one even at revision 9, but with none followed, revision
    // 1 of b replaces revision 5 of a.
    const Case cases[] = {
        {"the first snapshot", std::nullopt, nullptr, snapshot("a", 1), true},
        {"a newer revision", "a", snapshot("a", 4), snapshot("a", 5), true},
        {"the same revision again", "a", snapshot("a", 5), snapshot("a", 5), true},
        {"an older revision after a newer one", "a", snapshot("a", 5), snapshot("a", 4), false},
        {"another project than the followed one", "a", snapshot("a", 5), snapshot("b", 9), false},
        {"another project while none is followed", std::nullopt, snapshot("a", 5), snapshot("b", 1), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(appliesOver(c.followed, c.shown, c.incoming), c.applies) << c.what;
}

TEST(QuickSnapshots, BringBackFilmOptionsOnlyWhenAnotherProjectComesIntoView) {
    // An empty object stands for nothing shown yet, so the first project to appear also brings its
    // options.
    EXPECT_TRUE(restoresFilmOptions(Json::object(), snapshot("a", 1)));
    EXPECT_TRUE(restoresFilmOptions(snapshot("a", 3), snapshot("b", 1)));
    // A poll of the shown project must leave what the member is typing alone.
    EXPECT_FALSE(restoresFilmOptions(snapshot("a", 3), snapshot("a", 3)));
    EXPECT_FALSE(restoresFilmOptions(snapshot("a", 3), snapshot("a", 4)));
}

TEST(QuickSnapshots, ForgetWhatBelongedToTheProjectBeforeWhenAnotherOneIsOpened) {
    // The operation, the audio and the film options belong to project a. They stay when a newer
    // snapshot of a is filed and go when b takes its place.
    const Json before{{"id", "a"},
                      {"pendingOperation", {{"requestId", "r"}}},
                      {"audioId", "v"},
                      {"singleFilmOptions", {{"seconds", 8}}},
                      {"pendingCreate", nullptr}};
    const Json same = recordWithSnapshot(before, snapshot("a", 2));
    EXPECT_TRUE(same.contains("pendingOperation") && same.contains("audioId") &&
                same.contains("singleFilmOptions"));
    EXPECT_EQ(same["projectSnapshot"]["revision"], 2);

    const Json other = recordWithSnapshot(before, snapshot("b", 1));
    EXPECT_EQ(other["id"], "b");
    for (const char* key : {"pendingOperation", "audioId", "singleFilmOptions"})
        EXPECT_FALSE(other.contains(key)) << key;

    EXPECT_TRUE(
        recordWithSnapshot(Json{{"pendingOperation", 1}}, snapshot("b", 1)).contains("pendingOperation"))
        << "a record that names no project yet keeps what it holds";
}

TEST(QuickSnapshots, NeedTheirRequiredFields) {
    EXPECT_TRUE(isCompleteSnapshot(snapshot("a", 1)));
    for (const char* missing : {"id", "revision", "policy", "sourceId"}) {
        Json partial = snapshot("a", 1);
        partial.erase(missing);
        EXPECT_FALSE(isCompleteSnapshot(partial)) << missing;
    }
    // The revision has to be an integer; being a number is not enough.
    Json realRevision = snapshot("a", 1);
    realRevision["revision"] = 1.5;
    EXPECT_FALSE(isCompleteSnapshot(realRevision));
}

TEST(QuickSnapshots, ListTheirAssetsAndNameTheirFiles) {
    Json project = snapshot("p", 3);
    project["selected"] = "c1";
    // The operations are listed out of order on purpose: they are sorted by created, so o1 comes
    // before o2. The source leads the asset list, the selected c1 appears once, and the voice
    // operation adds nothing because it has no asset.
    project["operations"] = {
        {"o2", {{"kind", "film"}, {"assetId", "f1"}, {"created", "2026-01-02T00:00:00Z"}}},
        {"o1", {{"kind", "candidate"}, {"assetId", "c1"}, {"created", "2026-01-01T00:00:00Z"}}},
        {"o3", {{"kind", "voice"}, {"created", "2026-01-03T00:00:00Z"}}}};
    EXPECT_EQ(assetIdsOf(project), (QStringList{"s", "c1", "f1"}));
    EXPECT_EQ(textAt(operationsOf(project).front(), "kind"), "candidate");
    // The kind decides the ending: a film gets mp4, while a candidate and the source get png. The
    // voice kind below also gets mp4.
    EXPECT_EQ(resultFileName("u", "f1", kindOfAsset(project, "f1")), "quick-u-f1.mp4");
    EXPECT_EQ(resultFileName("u", "c1", kindOfAsset(project, "c1")), "quick-u-c1.png");
    EXPECT_EQ(resultFileName("u", "s", kindOfAsset(project, "s")), "quick-u-s.png");
    EXPECT_EQ(resultFileName("u", "x", "voice"), "quick-u-x.mp4");
}

TEST(QuickOperations, ChooseTheActiveTheReviewedAndTheFailedOne) {
    const std::vector<Json> operations{{{"id", "1"}, {"state", "failed"}},
                                       {{"id", "2"}, {"state", "review"}},
                                       {{"id", "3"}, {"state", "review"}},
                                       {{"id", "4"}, {"state", "polling"}},
                                       {{"id", "5"}, {"state", "accepted"}}};
    // Of the two operations in review the later one is chosen, and the accepted operation after it
    // does not hide it.
    EXPECT_EQ(textAt(*activeOperation(operations), "id"), "4");
    EXPECT_EQ(textAt(*reviewOperation(operations), "id"), "3");
    EXPECT_FALSE(failedOperation(operations)) << "an older failure does not count";
    // The same failed state counts once it is the last operation in the list.
    EXPECT_EQ(textAt(*failedOperation({{{"id", "1"}, {"state", "failed"}}}), "id"), "1");

    // A result named under an id that is none ends its operation as failed; an earlier review stands.
    const std::string usable(32, 'a');
    // These ids climb out of a folder, contain a separator, are far too long, or add a line break
    // to a usable id. The last one needs a check that covers the whole string, trailing newline
    // included.
    for (const std::string& id : {std::string("../../escape"), std::string("a/b"), std::string(".."),
                                  std::string(5000, 'a'), usable + "\n"}) {
        // The earlier review has a usable asset and must still be offered, while the later one is
        // reported as failed although its stored state says review.
        const std::vector<Json> unusable{{{"id", "1"}, {"state", "review"}, {"assetId", usable}},
                                         {{"id", "2"}, {"state", "review"}, {"assetId", id}}};
        EXPECT_EQ(textAt(*reviewOperation(unusable), "id"), "1") << id.size();
        EXPECT_EQ(textAt(*failedOperation(unusable), "id"), "2") << id.size();
    }
}

TEST(QuickChoices, JoinTheWishesAndCheckTheFilmOptions) {
    // Wishes are trimmed before they are compared, so the same word with spaces around it is not
    // joined to itself.
    EXPECT_EQ(initialDetailWish(" 로즈 ", "로즈"), "로즈");
    EXPECT_EQ(initialDetailWish("", " 촉촉한 립 "), "촉촉한 립");
    // "saved / " takes 8 characters, so 232 of the 300 letters fit within the limit of 240.
    const QString joined = initialDetailWish("saved", QString(300, u'x'));
    EXPECT_EQ(joined.size(), 240);
    EXPECT_TRUE(joined.startsWith("saved / x"));

    // Director mode discards the prompt and stores an empty one. Prompt mode trims it and, as the
    // last two checks show, refuses a blank text or one of 501 characters.
    EXPECT_EQ(
        singleFilmOptions("director", " ignored ", 8),
        (Json{{"filmInputMode", "single-image"}, {"filmMode", "director"}, {"seconds", 8}, {"prompt", ""}}));
    EXPECT_EQ(singleFilmOptions("prompt", " spin ", 12)["prompt"], "spin");
    EXPECT_THROW(singleFilmOptions("director", "", 7), ArgumentError);
    EXPECT_THROW(singleFilmOptions("orbit", "", 10), ArgumentError);
    EXPECT_THROW(singleFilmOptions("prompt", "  ", 10), ArgumentError);
    EXPECT_THROW(singleFilmOptions("prompt", QString(501, u'a'), 10), ArgumentError);
}

TEST(QuickRecords, AreKeyedByMemberAndDraft) {
    // An empty discriminator leaves off its part of the key, whereas an empty member is written as
    // null.
    EXPECT_EQ(selectionKey("u", ""), "quickStudioR4:u");
    EXPECT_EQ(selectionKey("", "saved-1"), "quickStudioR4:null:saved-1");
    // A given draft wins over the second argument, even when it is an empty object and both of its
    // parts become null. The second argument is used when there is no draft at all.
    EXPECT_EQ(discriminatorOf(Json{{"draftId", "d"}, {"inputRevision", 3}}, "ignored"), "flow:d:3");
    EXPECT_EQ(discriminatorOf(Json::object(), ""), "flow:null:null");
    EXPECT_EQ(discriminatorOf(std::nullopt, "saved-1"), "saved-1");
}

TEST(QuickMenu, LabelsEarlierProjectsAndDiagnoses) {
    // The label drops the year, the seconds and the zone from the timestamp.
    EXPECT_EQ(earlierProjectLabel({{"created", "2026-01-05T12:34:56Z"}}), "이전 제작 01-05T12:34");
    // The operation has no phase and no code, so the report fills in legacy and unrecorded instead
    // of leaving the lines out.
    EXPECT_EQ(
        diagnosis("p", {{"id", "o"}, {"state", "unknown"}, {"providerStatus", 502}}),
        "Starvale R4.1\nproject=p\noperation=o\nstate=unknown\nphase=legacy\ncode=unrecorded\nhttp=502");
}

} // namespace
} // namespace sv::quick
