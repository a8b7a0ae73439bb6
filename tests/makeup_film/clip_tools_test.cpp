/*
 * Checks the small rules behind clip editing and remaking: how a stored draft is restored and
 * written back, which captions show at a moment, which edit job may be picked up again, and what a
 * remake plan contains. Most cases are pure functions over Json, with tables of inputs that
 * include wrong types and values beyond the limits. The plan test uses the sandbox fixture because
 * it needs published content.
 */
#include "base/errors.h"
#include "cloud/content/published_content.h"
#include "film/templates/film_template.h"
#include "makeup_film/clip_editor/video_edit_draft.h"
#include "makeup_film/remake/video_remake_plan.h"

#include "support/basics/sandbox_fixture.h"

#include <gtest/gtest.h>

namespace sv::test {
namespace {

TEST(VideoEditDraft, RestoresWithinItsLimitsAndWritesBackWhatItDoesNotKnow) {
    struct Case {
        Json seconds;
        int restored;
    };
    // Numbers are held between 4 and 10 and lose their fraction, so 12 gives 10, 2 gives 4 and 7.9
    // gives 7. Null and the text "7" are not numbers and fall back to 4.
    for (const auto& [stored, restored] :
         {Case{12, 10}, Case{2, 4}, Case{nullptr, 4}, Case{"7", 4}, Case{7.9, 7}})
        EXPECT_EQ(VideoEditDraft::from({{"seconds", stored}}).seconds, restored) << stored.dump();

    // Only a real false turns the sound off; null, 0 and the text "false" keep it.
    for (const auto& [stored, keeps] : std::initializer_list<std::pair<Json, bool>>{
             {false, false}, {true, true}, {nullptr, true}, {"false", true}, {0, true}})
        EXPECT_EQ(VideoEditDraft::from({{"preserveAudio", stored}}).preserveAudio, keeps) << stored.dump();

    const VideoEditDraft draft = VideoEditDraft::from({{"prompt", 3},
                                                       {"sourceFile", "take-1.mp4"},
                                                       {"captions", Json::array({{{"text", "hi"}}, "x"})},
                                                       {"other", 1}});
    EXPECT_EQ(draft.prompt, "");
    EXPECT_EQ(draft.captions, Json::array({{{"text", "hi"}}}));
    // Known fields come from the draft: it had no seconds, so its 4 replaces the stored 9. Fields
    // it does not know, such as other, stay as they were.
    const Json written = draft.mergedInto({{"other", 1}, {"seconds", 9}});
    EXPECT_EQ(written["other"], 1);
    EXPECT_EQ(written["version"], "film-local-draft-v1");
    EXPECT_EQ(written["seconds"], 4);
    EXPECT_EQ(written["sourceFile"], "take-1.mp4");
    EXPECT_EQ(VideoEditDraft{}.mergedInto(nullptr)["sourceFile"], nullptr);
}

TEST(VideoEditDraft, WindowsAndCaptions) {
    // Whole seconds within 4 to 10: 4.5 gives 4 and 30 gives 10. A clip of 3 seconds still gives
    // 4, more than its own length.
    for (const auto& [duration, longest] : {std::pair{4.5, 4}, {7.9, 7}, {30.0, 10}, {3.0, 4}})
        EXPECT_EQ(longestEditWindow(duration), longest) << duration;
    const Json captions = Json::array({{{"start", 0}, {"end", 2}, {"text", "one"}},
                                       {{"start", 1}, {"end", 3}, {"text", "two"}},
                                       {{"start", 2}, {"text", "no end"}}});
    // A caption shows from its start up to but not including its end. At 1.5 both show, one per
    // line; at 2 the first is over. The one without an end never shows.
    EXPECT_EQ(captionsAt(captions, 1.5), "one\ntwo");
    EXPECT_EQ(captionsAt(captions, 2), "two");
    EXPECT_EQ(captionsAt(captions, 3), "");
}

TEST(VideoEditJob, HonoursOnlyTheOwnersPendingRequest) {
    const Json done = {{"requestId", "r1"}, {"status", "succeeded"}, {"id", "j1"}};
    const Json other = {{"requestId", "r2"}, {"status", "succeeded"}, {"id", "j2"}};
    struct Case {
        Json state;
        std::optional<Json> job;
    };
    // With no pending request the last job counts. A pending one must belong to the asker and have
    // an id, and then a job is accepted only under that id: first the one stored with it,
    // otherwise the last job. So r1 with a stored r2 falls back to the last job, and r3 finds
    // nothing.
    const Case cases[] = {
        {{{"videoEditLastJob", done}}, done},
        {{{"videoEditPending", {{"owner", "someone"}, {"requestId", "r1"}}}, {"videoEditLastJob", done}}, {}},
        {{{"videoEditPending", {{"owner", "me"}, {"requestId", ""}}}, {"videoEditLastJob", done}}, {}},
        {{{"videoEditPending", {{"owner", "me"}, {"requestId", "r1"}, {"job", done}}}}, done},
        {{{"videoEditPending", {{"owner", "me"}, {"requestId", "r1"}, {"job", other}}},
          {"videoEditLastJob", done}},
         done},
        {{{"videoEditPending", {{"owner", "me"}, {"requestId", "r3"}}}, {"videoEditLastJob", done}}, {}},
        {Json::object(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(restoreVideoEditJob(c.state, "me"), c.job) << c.state.dump();
}

class VideoRemakePlanTest : public SandboxTest {};

TEST_F(VideoRemakePlanTest, NamesTheTemplateStyleInItsOrder) {
    PublishedContent& content = services->get<PublishedContent>();
    const auto arrival = filmTemplateById("my-arrival");
    ASSERT_TRUE(arrival);
    const Json plan = videoRemakePlan(*arrival, content, "dance", 40);
    std::vector<std::string> keys;
    for (const auto& [key, value] : plan.items())
        keys.push_back(key);
    // The order of the keys is part of the expectation, so adding a field in another place fails
    // here.
    EXPECT_EQ(keys, (std::vector<std::string>{"videoRemake", "creationMode", "field", "seconds", "keywords",
                                              "filmTemplate", "lookbookId", "lookbookTitle",
                                              "referenceVideoAsset"}));
    EXPECT_EQ(plan["filmTemplate"], "fresh-pop");
    EXPECT_EQ(plan["lookbookId"], "templates.my-arrival");
    EXPECT_EQ(plan["creationMode"], "video-remake-v1");
    EXPECT_EQ(plan["seconds"], 12);
    EXPECT_EQ(plan["field"], "dance");
    EXPECT_EQ(plan["referenceVideoAsset"], arrival->preview(content).toStdString());
    EXPECT_EQ(videoRemakePlan(*filmTemplateById("metal-icon"), content, "acting", 2)["filmTemplate"],
              "metal");
    EXPECT_EQ(videoRemakePlan(*filmTemplateById("cover-star"), content, "acting", 2)["seconds"], 6);
    EXPECT_THROW(videoRemakePlan(externalFilmTemplates().first(), content, "acting", 8), ArgumentError);

    // Rounds to the nearest second, halves upwards, then keeps the result within 6 to 12: 8.5
    // gives 9, 6.5 gives 7, 2 gives 6 and 40 gives 12.
    for (const auto& [seconds, length] : {std::pair{2.0, 6}, {8.5, 9}, {12.4, 12}, {40.0, 12}, {6.5, 7}})
        EXPECT_EQ(remakeSecondsFor(seconds), length) << seconds;
}

} // namespace
} // namespace sv::test
