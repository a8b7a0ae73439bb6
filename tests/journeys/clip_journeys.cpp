/*
 * Covers two ways of reusing a clip: cutting a window out of an imported video in the editor, and
 * remaking a saved take in the film studio. The editor journey follows the window from import
 * through preview and draft to a restart, where it has to come back unchanged. The remake journey
 * reads the route that the page asked for, since that is what carries the clip and the plan
 * onward. Both end by checking that nothing was charged.
 */
#include "platform/player/video_player.h"
#include "routes/film_routes.h"
#include "routes/idol_routes.h"
#include "routes/studio_routes.h"
#include "support/basics/test_clips.h"
#include "support/journey/journey.h"

#include <QFileInfo>

namespace sv::test {
namespace {

struct ClipJourney : Journey {
    ClipJourney() { signIn(); }

    ScreenModel* top() const { return navigator().top(); }
    QString text(const QString& key) const { return item(key)->property("text").toString(); }
    // Looked up on each call because the top screen changes with navigation and restart. The
    // result is null when that screen has no such player, so waits test it before using it.
    VideoPlayer* player() const { return top()->property("player").value<VideoPlayer*>(); }
};

TEST_F(ClipJourney, TheEditorKeepsAWindowOfAnImportedClipThatPlaysToItsEndAndComesBackAfterARestart) {
    // Six colours of 5 s each make a clip of 30 s, long enough for the 10 s window to be moved and
    // shortened inside it.
    const QString clip =
        writeColorClip(machine.path("thirty.mp4"), {"red", "green", "blue", "yellow", "magenta", "cyan"}, 5);
    navigator().open(IdolFilmRoute{});
    ASSERT_TRUE(waitUntil([this] { return shows("video-edit-select"); }));
    EXPECT_FALSE(item("video-edit-submit")->isEnabled());
    EXPECT_FALSE(shows("pc-ptz-entry")) << "without references the editor offers no console";

    machine.dialogs->filesToChoose << QStringList{machine.path("notes.mkv")};
    press("video-edit-select");
    ASSERT_TRUE(waitUntil([this] { return showsText("Choose an MP4 or MOV video up to 12 MB."); }));

    machine.dialogs->filesToChoose << QStringList{clip};
    press("video-edit-select");
    // The player can exist while the import is still running, so the wait also asks for the page
    // to be idle.
    ASSERT_TRUE(waitUntil([this] { return player() && !top()->property("busy").toBool(); }, 60s));
    EXPECT_EQ(text("video-edit-window"), "Selected 0.0–10.0 sec");
    EXPECT_EQ(top()->property("lengths").toList().size(), 7);
    const Json take = store().takes()[0];
    EXPECT_EQ(take["settings"]["videoEditSource"], true);

    // The window moves and shortens; the preview starts at its start and pauses at its end.
    QMetaObject::invokeMethod(top(), "chooseLength", Q_ARG(int, 4));
    QMetaObject::invokeMethod(top(), "moveStart", Q_ARG(double, 12.0));
    EXPECT_EQ(text("video-edit-window"), "Selected 12.0–16.0 sec");
    type("video-edit-prompt", "Softer light");
    press("video-edit-play");
    ASSERT_TRUE(waitUntil([this] { return player()->isPlaying(); }));
    // Playback has to be seen running first, since a player that has not started yet also counts
    // as not playing.
    ASSERT_TRUE(waitUntil([this] { return !player()->isPlaying(); }, 20s));
    // The window starts at 12 s and lasts 4 s, so playback stops at 16000 ms; less than a second
    // beyond that is accepted. The time line counts from the window's start and reads 4.0.
    EXPECT_GE(player()->positionMs(), 16000);
    EXPECT_LT(player()->positionMs(), 17000);
    EXPECT_EQ(text("video-edit-time"), "4.0 / 4 s");
    EXPECT_FALSE(item("video-edit-submit")->isEnabled());

    press("video-edit-draft");
    ASSERT_TRUE(
        waitUntil([this] { return textAt(store().value("videoEditDraft"), "prompt") == "Softer light"; }));
    const Json draft = store().value("videoEditDraft");
    EXPECT_EQ(draft["startSeconds"], 12.0);
    EXPECT_EQ(draft["seconds"], 4);
    // The draft names the take's file in the store and not the picked file, so it can be reopened
    // without the original clip.
    EXPECT_EQ(draft["sourceFile"], take["file"]);
    EXPECT_EQ(draft["version"], "film-local-draft-v1");

    restart();
    // No source is passed: the clip, the window and the prompt must all come from the draft.
    navigator().open(VideoEditRoute{});
    ASSERT_TRUE(waitUntil([this] { return player() && shows("video-edit-window"); }, 60s));
    EXPECT_EQ(text("video-edit-window"), "Selected 12.0–16.0 sec");
    EXPECT_EQ(text("video-edit-prompt"), "Softer light");
    EXPECT_EQ(text("video-edit-select"), "Change video");
    EXPECT_TRUE(sandbox.charges().empty());
}

TEST_F(ClipJourney, ARemakeOfASavedTakeOpensTheFilmStudioOnItsVideoTaskAndSendsNothing) {
    const QString clip = writeColorClip(machine.path("take.mp4"), {"blue", "magenta"}, 2);
    // The take goes straight into the store, so this journey does not depend on the editor's
    // import.
    const Json take =
        await(store().importTake(clip, {{"kind", "imported"}, {"session", {{"field", "dance"}}}}));
    const QString source = store().pathFor(textAt(take, "file"));
    navigator().open(VideoRemakeRoute{.source = source, .field = "dance"});
    ASSERT_TRUE(waitUntil([this] { return shows("remake-create:my-arrival"); }));
    EXPECT_TRUE(item("remake-create:cover-star")->isEnabled());

    press("remake-create:my-arrival");
    ASSERT_TRUE(waitUntil([this] { return requested.last().first == CloudStudioRoute::name; }));
    // any_cast throws when the stored type differs, so the wait above has first matched the
    // route's name.
    const auto studio = std::any_cast<CloudStudioRoute>(requested.last().second);
    EXPECT_EQ(studio.task, "video");
    EXPECT_EQ(studio.source, source);
    EXPECT_EQ(studio.plan["filmTemplate"], "fresh-pop");
    EXPECT_EQ(studio.plan["lookbookId"], "templates.my-arrival");
    EXPECT_EQ(studio.plan["creationMode"], "video-remake-v1");
    EXPECT_EQ(studio.plan["field"], "dance");
    EXPECT_EQ(studio.plan["seconds"], 12);
    // The reference asset travels twice, as a field and inside the plan. The two are compared with
    // each other, so the test does not rest on a fixed id.
    EXPECT_EQ(Json(studio.referenceVideoAsset.toStdString()), studio.plan["referenceVideoAsset"]);
    EXPECT_EQ(studio.survey, Json::object());
    ASSERT_TRUE(waitUntil([this] { return shows("cloud-studio"); }));
    // Gives the studio time to send something by itself; checked at once, the empty list would
    // prove little.
    settle(1500);
    EXPECT_TRUE(sandbox.requests("POST", "/v1/jobs").empty());
    EXPECT_TRUE(sandbox.charges().empty());

    // Back on the remake page, the clip editor opens on the same clip.
    navigator().back();
    ASSERT_TRUE(waitUntil([this] { return shows("open-video-editor"); }));
    press("open-video-editor");
    ASSERT_TRUE(waitUntil([this] { return requested.last().first == VideoEditRoute::name; }));
    EXPECT_EQ(std::any_cast<VideoEditRoute>(requested.last().second).sourcePath, source);
}

} // namespace
} // namespace sv::test
