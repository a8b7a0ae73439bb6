/*
 * Checks the records kept for template films: the draft of a request, the history of finished
 * films and the end of a job. A draft goes to JSON and comes back only if it holds a request id,
 * while the last request sent can be found without one. Finished films are appended to the history
 * and shown in reverse, so stored order and shown order differ.
 */
#include "camera/theater/theater_records.h"

#include <gtest/gtest.h>

namespace sv::test {
namespace {

TEST(TheaterDraft, ResumesOnlyADraftWithARequestIdAndKeepsItsOrder) {
    EXPECT_FALSE(TheaterDraft::resumable(Json()));
    EXPECT_FALSE(
        TheaterDraft::resumable({{"requestId", nullptr}, {"photo", "p.jpg"}, {"template", "my-arrival"}}));
    EXPECT_FALSE(TheaterDraft::resumable({{"requestId", 7}, {"photo", "p.jpg"}}));

    const auto draft = TheaterDraft::resumable({{"approvedSource", nullptr},
                                                {"requestId", "r1"},
                                                {"photo", "p.jpg"},
                                                {"template", "metal-icon"},
                                                {"seconds", 15},
                                                {"caption", nullptr}});
    ASSERT_TRUE(draft);
    // A null caption becomes the default text, while a null approved source stays empty.
    EXPECT_EQ(draft->caption, "MY NEXT STAGE");
    EXPECT_EQ(draft->seconds, 15);
    EXPECT_FALSE(draft->approvedSource);
    // Comparing the dumped text also fixes the order of the keys.
    EXPECT_EQ(draft->toJson().dump(),
              R"({"approvedSource":null,"requestId":"r1","photo":"p.jpg","template":"metal-icon",)"
              R"("seconds":15,"caption":"MY NEXT STAGE"})");

    TheaterDraft typed{.requestId = "r2", .templateId = "cover-star", .caption = "  hello  "};
    // The spaces around a typed caption are kept in the draft.
    EXPECT_EQ(typed.toJson()["caption"], "  hello  ");
    EXPECT_EQ(theaterDraftKey(""), "templateH3DraftV1");
    EXPECT_EQ(theaterDraftKey("a1"), "templateH3Result:a1");
}

TEST(TheaterDraft, KeepsTheLastRequestSoThatTheSameFilmGoesAgainUnderItsId) {
    const Json sent = {{"requestId", "r1"}, {"template", "my-arrival"}, {"seconds", 10}, {"sourceId", "s1"}};
    TheaterDraft draft{.templateId = "my-arrival", .request = sent};
    // A draft without a held request is not resumed, but its kept request is still found.
    EXPECT_FALSE(TheaterDraft::resumable(draft.toJson()));
    EXPECT_EQ(TheaterDraft::keptRequest(draft.toJson()), sent);
    // A kept request needs a text as its id too, so a number gives nothing.
    EXPECT_FALSE(TheaterDraft::keptRequest(Json{{"request", {{"requestId", 7}}}}));
    EXPECT_FALSE(TheaterDraft{}.toJson().contains("request"));

    Json again = sent;
    again["requestId"] = "r2";
    // The request id is left out of the comparison, but the seconds count.
    EXPECT_TRUE(isSameFilmRequest(sent, again));
    again["seconds"] = 15;
    EXPECT_FALSE(isSameFilmRequest(sent, again));
}

TEST(TheaterHistory, ListsEachFinishedFilmOnceNewestFirst) {
    const Json first = {{"id", "j1"}, {"status", "completed"}, {"title", "A"}};
    const Json again = {{"id", "j1"}, {"status", "completed"}, {"title", "A, later"}};
    const Json second = {{"id", "j2"}, {"status", "completed"}};
    Json history = withFinishedTemplateFilm(nullptr, first);
    // The film j1 is already listed, so its first entry stays and the later title is dropped.
    history = withFinishedTemplateFilm(history, again);
    // A stray entry stays in the stored history and is skipped when the films are shown.
    history.insert(history.begin(), "not a film");
    history = withFinishedTemplateFilm(history, second);
    EXPECT_EQ(history, Json::array({"not a film", first, second}));

    const QList<Json> shown = shownTemplateFilms(history);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], second);
    EXPECT_TRUE(shownTemplateFilms(Json::array({1, "x"})).isEmpty());
}

TEST(TheaterJob, EndsOnlyOnTheThreeFinalStatuses) {
    for (const char* status : {"completed", "failed", "canceled"})
        EXPECT_TRUE(isEndedTemplateFilm({{"status", status}})) << status;
    // The spelling with two l's is not a final status, so such a job counts as still running.
    for (const char* status : {"queued", "rendering", "cancelled", ""})
        EXPECT_FALSE(isEndedTemplateFilm({{"status", status}})) << status;
    // Letters, digits, "_" and "-" stay and each other character becomes "_", so the four of
    // "/../" give four underscores.
    EXPECT_EQ(templateFilmFileName("ab_C-9/../x y"), "template-film-ab_C-9____x_y.mp4");
}

} // namespace
} // namespace sv::test
