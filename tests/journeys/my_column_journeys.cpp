/*
 * Journeys through the desktop shell's personal column and the named actions that lead out of it.
 * They press entries or call the shell directly, then read the list of requested routes for the
 * destination's name and its typed arguments. What the user saves is checked in the store as well
 * as on screen. Most tests sign in first, because a guest gets a panel in place of the entries.
 */
#include "desktop/shell/pc_shell_state.h"
#include "routes/creation_routes.h"
#include "routes/film_routes.h"
#include "routes/practice_routes.h"
#include "routes/studio_routes.h"
#include "support/basics/test_clips.h"
#include "support/journey/journey.h"
#include "support/screens/video_probe.h"

#include <QFileInfo>

namespace sv::test {
namespace {

class Shell : public Journey {
protected:
    void SetUp() override { resize({1366, 768}); }

    QString lastRequest() const { return requested.isEmpty() ? QString() : requested.last().first; }
    // Needs at least one request, and R must be exactly the type of the latest route, or any_cast
    // throws. Callers therefore check the name first where the type is in doubt.
    template <Route R>
    R last() const {
        return std::any_cast<R>(requested.last().second);
    }
    /// Presses an entry, and closes again what that opened.
    QString destinationOf(const QString& key) {
        // Only a press that deepened the stack is undone, and by one page, so an overlay opened
        // earlier stays for the next entry. The result is the latest request in the whole history:
        // a press that requests nothing yields the previous name.
        const qsizetype depth = navigator().names().size();
        press(key);
        if (navigator().names().size() > depth)
            navigator().top()->dismiss();
        navigator().notices()->dismiss();
        return lastRequest();
    }
};

TEST_F(Shell, EachEntryOfTheMyColumnOpensItsDestination) {
    start();
    press("pc-tab-4");
    ASSERT_TRUE(item("my-guest-panel"));
    EXPECT_FALSE(shows("my-works") || shows("r65-help-entry"));

    signIn();
    press("pc-account");
    EXPECT_EQ(destinationOf("my-makeup-privacy"), "makeup-privacy");
    EXPECT_EQ(destinationOf("my-makeup-history"), "makeup-history");
    EXPECT_EQ(destinationOf("my-temporary-results"), "temporary-results");
    // An ASSERT, because the next line casts the route and would throw on another type.
    ASSERT_EQ(destinationOf("my-workspace"), "cloud-studio");
    EXPECT_EQ(textAt(last<CloudStudioRoute>().plan, "field"), "dance");
    EXPECT_EQ(destinationOf("works-questions"), "support");
    EXPECT_EQ(destinationOf("works-documents"), "documents");
    EXPECT_EQ(destinationOf("works-support"), "support-records");

    press("my-works");
    // These entries sit in the overlay that my-works opened. destinationOf() leaves it in place,
    // so it is closed by hand after the last of them.
    EXPECT_EQ(destinationOf("my-photo-results"), "beauty-result-gallery");
    EXPECT_EQ(destinationOf("my-video-edit"), "idol-concept-landing");
    ASSERT_EQ(destinationOf("my-server-coaching"), "cloud-studio");
    EXPECT_EQ(last<CloudStudioRoute>().task, "analyze");
    EXPECT_EQ(textAt(last<CloudStudioRoute>().plan, "field"), "dance");
    press("overlay-back");

    press("my-account-management");
    ASSERT_EQ(destinationOf("my-style-preferences"), "style-entry");
    EXPECT_FALSE(last<StyleEntryRoute>().onStyleMode);
    EXPECT_EQ(destinationOf("my-settings"), "settings");
    press("my-nickname");
    // The first 24 characters typed include the leading space; without it, the 23 of "Mina, the
    // brightest sta" remain. The restart then shows that the shortened name was stored, not just
    // displayed.
    type("nickname-field", " Mina, the brightest star of all");
    press("nickname-save");
    ASSERT_EVENTUALLY(showsText("Device nickname · Mina, the brightest sta"));
    restart();
    EXPECT_EQ(store().nickname(), "Mina, the brightest sta");
}

TEST_F(Shell, ASavedTakePlaysAndIsDeleted) {
    signIn();
    const Json take =
        await(store().importTake(writeColorClip(machine.path("take.mp4")), {{"kind", "processed"}}));
    const QString id = textAt(take, "id");
    // The review's key, r1, returns in the key of its delete button, and its field is shown in
    // capitals.
    await(store().set("aiReviews", *parseJson(R"({"r1": {"field": "dance", "created": "today",
        "analysis": {"summary": "Good lines.", "nextSteps": ["Turn later"], "limitations": "One angle."}}})")));
    for (const char* key : {"pc-tab-4", "my-works", "my-saved-videos"})
        press(key);
    ASSERT_EVENTUALLY(showsText("DANCE · today") && showsText(" · Turn later"));

    press("take-play-" + id);
    press("corvel-video-open");
    EXPECT_TRUE(videoMoves(*this, "corvel-video-fullscreen"));
    // Two steps back: the first leaves full screen, the second the page that played the take.
    press("overlay-back");
    press("overlay-back");
    ASSERT_EQ(destinationOf("take-remake-" + id), "video-remake");
    // The take was imported with a kind and no field, so the remake gets acting; the dance of the
    // stored review must not leak into it.
    EXPECT_EQ(last<VideoRemakeRoute>().field, "acting");

    press("take-delete-" + id);
    press("confirm-no");
    press("review-delete-r1");
    ASSERT_EVENTUALLY(!shows("review-delete-r1"));
    // The take has to survive both the refused confirmation and the deletion of the review.
    EXPECT_EQ(store().takes().size(), 1u);
    press("take-delete-" + id);
    press("confirm-yes");
    // Deleting must remove the file too, not just the entry. The Json from the import still holds
    // the file name after the entry is gone.
    ASSERT_EVENTUALLY(shows("guide-message-my-empty") &&
                      !QFileInfo::exists(store().pathFor(textAt(take, "file"))));
}

TEST_F(Shell, NamedActionsOpenTheirDestinations) {
    start();
    const auto& shell = service<PcShellState>();
    // An empty destination means that no route may be requested: a missing, negative or too large
    // scene number, or a name in the wrong case.
    const std::pair<QString, QString> actions[] = {{"scene_0", "scene"},
                                                   {"scene_", ""},
                                                   {"scene_-1", ""},
                                                   {"scene_999", ""},
                                                   {"Shoot", ""},
                                                   {"shoot", "shoot"},
                                                   {"montage", "photo-studio"},
                                                   {"templates", "film-templates"},
                                                   {"makeup", "beauty-studio"},
                                                   {"coaching", "taste-survey-hub"},
                                                   {"coaching_results", "cloud-studio"}};
    for (const auto& [action, destination] : actions) {
        // Without clearing, an ignored action would report the destination of the one before it.
        requested.clear();
        shell.onRoute(action);
        EXPECT_EQ(lastRequest(), destination) << action.toStdString();
        navigator().popToRoot();
    }
    shell.onChoose("acting");
    EXPECT_EQ(last<CoachRoute>().field, "acting");
    // This action switches the shell's view, so the view is checked and not a requested route.
    shell.onRoute("lookbook");
    EXPECT_EQ(shell.view(), PcView::Lookbook);
}

TEST_F(Shell, TheStyleModeFollowsTheServiceAndTheSelection) {
    const auto path = "/v1/taste/capabilities";
    signIn();
    ASSERT_EQ(destinationOf("pc-photo-select"), "style-entry");
    // The callback is copied out of the route because it is called several times below, after
    // destinationOf() has closed the page.
    const auto openStyleMode = last<StyleEntryRoute>().onStyleMode;
    // The 7 is no style and must be skipped without taking up a number: One is choice 0 and Two is
    // choice 1, so style-choice-1 leads to assets/2.png.
    await(store().set("stylePreferencesV1", *parseJson(R"({"portrait": {"file": "me.png"}, "selected": [
        {"title": "One", "imageRef": "assets/1.png"}, 7, {"title": "Two", "imageRef": "assets/2.png"}]})")));

    // A failed capabilities request must end in a notice. The same call is then repeated and has
    // to go through.
    sandbox.inject(path, sandbox::Fault::status(500));
    openStyleMode("image");
    ASSERT_EVENTUALLY(notice() == tr("연결 상태를 확인한 뒤 다시 시도해 주세요."));
    navigator().notices()->dismiss();

    openStyleMode("image");
    press("style-choice-1");
    ASSERT_EVENTUALLY(lastRequest() == "quick-studio");
    EXPECT_EQ(last<QuickStudioRoute>().sceneSource, "assets/2.png");
    EXPECT_EQ(last<QuickStudioRoute>().photo, store().pathFor("me.png"));

    // With this setting on, coaching goes through the entry survey first. Completing it, even with
    // an empty answer, opens the hub and records in the store that the survey was entered.
    sandbox.with([](sandbox::World& world) { world.settings()["directorRequired"] = true; });
    openStyleMode("coaching");
    ASSERT_EVENTUALLY(lastRequest() == "taste-entry");
    last<TasteEntryRoute>().onComplete({});
    ASSERT_EVENTUALLY(lastRequest() == "taste-survey-hub");
    EXPECT_EQ(store().value("tasteEntrySurveyEntered"), true);
}

} // namespace
} // namespace sv::test
