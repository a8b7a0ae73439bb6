/*
 * Runs the desktop shell in a 1366 × 768 window and checks its views, from the rotating hero and
 * the media library to in-place editing. Tests put files, settings or server data in place, start
 * the app themselves, press items by key and read back texts, pictures and requested routes. The
 * sandbox plays the server, and advance() moves the time that rotation and refresh depend on.
 */
#include "base/files.h"
#include "desktop/runtime/operator_runtime.h"
#include "desktop/shell/pc_desktop_shell.h"
#include "desktop/shell/pc_shell_state.h"
#include "routes/beauty_routes.h"
#include "routes/common_routes.h"
#include "sandbox/world/content.h"
#include "support/basics/test_clips.h"
#include "support/journey/journey.h"
#include "support/screens/video_probe.h"

#include <QTest>

namespace sv::test {
namespace {

class Desktop : public Journey {
protected:
    // Sets only the size and does not start the app, so that a test can first write the files or
    // settings that the start reads.
    void SetUp() override { resize({1366, 768}); }

    int view() const { return service<PcShellState>().view(); }
    QString textOf(const QString& key) const { return item(key)->property("text").toString(); }
    // During a slide the page's left edge lies off the hero's, so 0 means that the movement has
    // ended on this page.
    bool heroRestsOn(int page) const {
        return item("home-hero-" + QString::number(page))->mapToItem(item("home-hero"), {0, 0}).x() == 0;
    }
    bool showsPicture(const QString& file) const {
        return std::ranges::any_of(shownItems(),
                                   [&](QQuickItem* shown) { return shown->property("shown") == file; });
    }
    QString media(const QString& name) const {
        const QString path = machine.platform.folders.program + "/media/" + name;
        createFolder(path.section('/', 0, -2));
        return path;
    }
    /// `padding` gives the file a size of its own.
    QString putImage(const QString& name, int padding, QSize size = {64, 36}) const {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        image.setText("padding", QString(padding, 'x'));
        image.save(media("image/" + name));
        return media("image/" + name);
    }
    // Moves in eight steps, 30 pixels each for a drag of 240, so the window sees a movement rather
    // than a jump.
    void drag(QPoint from, QPoint by) {
        QTest::mousePress(&window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(&window(), from + by * step / 8);
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, from + by);
    }
};

TEST_F(Desktop, TheHeroRotatesAndBackRetracesTheWay) {
    start();
    EXPECT_FALSE(shows("pc-back"));
    // The hero turns every 4 s: nothing at 3999 ms, page 1 a millisecond later. From page 4 the
    // next turn wraps to page 0.
    advance(3999ms);
    EXPECT_EQ(service<PcShellState>().heroIndex, 0);
    advance(1ms);
    ASSERT_EVENTUALLY(heroRestsOn(1));
    press("home-hero-dot-4");
    ASSERT_EVENTUALLY(heroRestsOn(4));
    advance(4s);
    ASSERT_EVENTUALLY(heroRestsOn(0));
    drag(reach(item("home-hero")), {-240, 0});
    ASSERT_EVENTUALLY(heroRestsOn(1));

    press("pc-tab-7");
    press("pc-tab-4");
    ASSERT_TRUE(item("pc-my-works-view"));
    // Two periods pass while the hero is out of view. Had it gone on turning, it would rest on
    // page 3 on return instead of page 1.
    advance(8s);
    press("pc-back");
    ASSERT_TRUE(item("pc-lookbook-view"));
    press("pc-back");
    EXPECT_TRUE(heroRestsOn(1));

    press("home.gate.guide");
    for (int page = 0; page < 3; ++page)
        navigator().open(LanguagePacksRoute{});
    press("overlay-back");
    // The root and three equal pages make 4, and Back takes one away.
    EXPECT_EQ(navigator().names().size(), 3);
    press("overlay-home");
    ASSERT_TRUE(item("pc-home-view"));
    EXPECT_FALSE(navigator().canPop() || shows("overlay-home") || shows("pc-back"));

    navigator().open(LanguagePacksRoute{});
    service<PcDesktopShell>().openView(PcView::VideoLibrary);
    EXPECT_FALSE(navigator().canPop());
    EXPECT_TRUE(item("pc-tab-7")->property("checked").toBool());
}

TEST_F(Desktop, RuntimeSettingsChangeTheHomeViewAtOnce) {
    const auto path = "/v1/runtime-settings";
    signIn();
    sandbox.with([](sandbox::World& world) {
        // The string "false" is not the boolean: coaching hides its gate, while the lookbook gate
        // stays.
        world.section("runtimeSettings") = {{"features", {{"coaching", false}, {"lookbook", "false"}}},
                                            {"announcement", {{"en", "Auditions open Friday."}}}};
    });
    // The request made at the start is held, so the refresh below joins one still on its way, and
    // a single release completes both.
    sandbox.inject(path, sandbox::Fault::hold());
    restart();
    ASSERT_EVENTUALLY(sandbox.waiting() == 1);
    const size_t sent = sandbox.requests("GET", path).size();
    auto joined = service<OperatorRuntime>().refresh();
    EXPECT_TRUE(shows("home.gate.casting"));

    sandbox.release();
    ASSERT_EVENTUALLY(joined.isReady() && !shows("home.gate.casting"));
    EXPECT_TRUE(shows("home.gate.lookbook"));
    EXPECT_TRUE(textOf("home-guide-text").endsWith("buttons below. Auditions open Friday."));

    sandbox.with(
        [](sandbox::World& world) { world.section("runtimeSettings") = {{"mentor", {{"en", "Hello."}}}}; });
    // An answer is kept for 30 s. At 29 s a refresh leaves the old settings in force; one second
    // later it brings the new ones, which name no features, so the casting gate returns.
    advance(29s);
    await(service<OperatorRuntime>().refresh());
    EXPECT_LE(sandbox.requests("GET", path).size(), sent + 1);
    EXPECT_FALSE(shows("home.gate.casting"));
    advance(1s);
    await(service<OperatorRuntime>().refresh());
    EXPECT_EQ(textOf("home-guide-text"), "Hello.");
    EXPECT_TRUE(shows("home.gate.casting"));
}

TEST_F(Desktop, TheLookbookFiltersPreviewsAndKeepsItsPlace) {
    start();
    press("home.week.videos");
    ASSERT_TRUE(item("pc.lookbook.film.15"));
    EXPECT_FALSE(shows("pc.lookbook.look.1"));
    press("pc-tab-7");
    press("pc.lookbook.look.16");
    press("pc-viewer-close");

    // The same item is followed while its picture becomes hidden, so the update may neither
    // replace it nor move it by more than 8 pixels.
    const QQuickItem* look = item("pc.lookbook.look.16");
    const QPointF place = look->mapToScene({});
    sandbox.with([](sandbox::World& world) {
        publishContent(world, {{"items", {{"pc.lookbook.look.16", {{"hidden", true}}}}}});
    });
    emit machine.platform.foreground->resumed();
    ASSERT_EVENTUALLY(!look->property("shown").toBool());
    EXPECT_NEAR(look->mapToScene({}).y(), place.y(), 8);

    // A guest gets the member notice; after signing in, the same presses request the beauty page
    // with the chosen look's asset.
    press("pc.lookbook.look.7");
    press("look-use");
    ASSERT_TRUE(item("glam-member-only"));
    signIn();
    press("pc-tab-7");
    press("pc.lookbook.look.7");
    press("look-use");
    ASSERT_EVENTUALLY(requested.last().first == BeautyWelcomeRoute::name);
    EXPECT_EQ(std::any_cast<BeautyWelcomeRoute>(requested.last().second).entry.selectedAsset,
              "assets/pc_16x9/09_lookbook_images/07.jpg");
}

TEST_F(Desktop, AMixedMediaFolderIsListedViewedAndPlayed) {
    const QString look = putImage("My_Look (2).png", 1);
    putImage("gemini_stage_01.png", 2);
    const QString finale = putImage("피날레.png", 3);
    putImage("square.png", 4, {40, 40});
    writeColorClip(media("video/intro-left.mp4"), {"green"});
    start();
    ASSERT_EVENTUALLY(showsPicture(look));

    press("home.week.library");
    ASSERT_EVENTUALLY(showsText("ANGLE 01") && textOf("library-category-angle") == "Angle 1");
    press("library-item-0");
    ASSERT_EVENTUALLY(videoColor(*this, "pc-video-picture") == "green");
    press("pc-video-close");
    press("library-category-ad");
    EXPECT_EQ(textOf("library-empty"), "No files connected. Folder: media/video");

    press("library-images");
    // Four pictures were written; the square one, the only one that is not 64 × 36, is not
    // counted.
    EXPECT_EQ(textOf("library-count"), "3");
    press("library-category-stage");
    EXPECT_EQ(textOf("library-count"), "2");
    press("library-item-0");
    // Previous on the first of two wraps to the second, and the Right key wraps back to the first.
    press("pc-viewer-previous");
    EXPECT_EQ(textOf("pc-viewer-position"), "2 / 2");
    ASSERT_EVENTUALLY(item("pc-viewer-picture")->property("shown") == finale);
    pressKey(Qt::Key_Right);
    EXPECT_EQ(textOf("pc-viewer-title"), "STAGE #001");
}

TEST_F(Desktop, ALargeLibraryMakesOnlyTheTilesInView) {
    // Resizing gives each file a length of its own, 1 to 5000 bytes, without writing content, and
    // the padded names sort in number order.
    for (int size = 1; size <= 5000; ++size) {
        QFile film(media(QString("video/%1.mp4").arg(size, 4, 10, QChar('0'))));
        ASSERT_TRUE(film.open(QIODevice::WriteOnly) && film.resize(size));
    }
    start();
    press("home.week.library");
    ASSERT_EVENTUALLY(textOf("library-count") == "5000");
    QMetaObject::invokeMethod(item("library-grid"), "positionViewAtEnd");
    ASSERT_TRUE(item("library-item-4999"));
    // Fewer than 50 child items for 5000 films shows that tiles are made only around the visible
    // part.
    EXPECT_LT(item("library-grid")->property("contentItem").value<QQuickItem*>()->childItems().size(), 50);
}

TEST_F(Desktop, AnOperatorEditsALabelAndAPictureInPlace) {
    putImage("a look.png", 1);
    const QString chosen = putImage("b stage.png", 2);
    settings.adminEditPassword = "open sesame";
    start();
    press("pc-tab-4");
    press("works-admin");
    type("pc-edit-password", "guess");
    press("pc-edit-start");
    ASSERT_EVENTUALLY(showsText(tr("패스워드가 일치하지 않습니다.")));
    EXPECT_FALSE(shows("pc-edit-banner"));
    type("pc-edit-password", "open sesame");
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(item("pc-edit-banner"));

    // A drag of 14 pixels is not a press and must not open the editor.
    drag(reach(item("pc-tab-7")), {14, 0});
    EXPECT_FALSE(navigator().canPop());
    press("pc-tab-7");
    // The spaces around the label are cut off. While editing, the tab opens its editor instead of
    // its view, so My Works stays in view.
    type("pc-edit-text", " Gallery ");
    press("pc-edit-apply");
    EXPECT_EQ(textOf("pc-tab-7"), "Gallery");
    EXPECT_EQ(view(), PcView::MyWorks);

    // Beside its label a button is still a button.
    QTest::mouseClick(&window(), Qt::LeftButton, {}, item("pc-home")->mapToScene({20, 19}).toPoint());
    press("edit-pc.home.step.1");
    press("pc-edit-image-1");
    press("pc-edit-apply");
    ASSERT_EVENTUALLY(!navigator().canPop() && showsPicture(chosen));
    press("pc-edit-end");
    // Within one run the password is not asked for again; after a restart the edits remain but
    // editing is off.
    press("pc-tab-4");
    press("works-admin");
    ASSERT_TRUE(item("pc-edit-banner"));

    restart();
    ASSERT_EVENTUALLY(textOf("pc-tab-7") == "Gallery" && showsPicture(chosen));
    EXPECT_FALSE(shows("pc-edit-banner"));
}

TEST_F(Desktop, EachGuidebookStepOpensItsDestination) {
    start();
    press("home.gate.guide");
    const std::pair<QString, int> steps[] = {{"debut", 2},   {"coaching", 5}, {"makeup", 6}, {"idol", 1},
                                             {"studio", 18}, {"lookbook", 7}, {"mine", 4}};
    for (const auto& [step, expected] : steps) {
        press("guidebook-step-" + step);
        EXPECT_EQ(view(), expected) << step.toStdString();
        // Tab 18 shows only while view 1 or 18 is open.
        EXPECT_EQ(shows("pc-tab-18"), expected == 1 || expected == 18);
        press("pc-back");
    }
    press("guidebook-step-select");
    EXPECT_EQ(requested.last().first, "style-entry");
}

TEST_F(Desktop, ThePhotoToFilmViewRemembersItsChoices) {
    start();
    service<PcDesktopShell>().openView(PcView::Studio);
    press("debut-card-film");
    press("film-cam-5");
    press("film-template-2");
    // Leaving and reopening the film view must bring back camera 5 and template 2, which one
    // caption names together.
    press("pc-back");
    press("debut-card-film");
    EXPECT_TRUE(showsText("CAM 5 · 로우 · STREET ICON"));
    press("pc.film.preview.2.video");
    ASSERT_TRUE(item("pc-video-dialog"));
    press("pc-video-close");
    press("film-create");
    EXPECT_EQ(requested.last().first, "photo-source");
}

} // namespace
} // namespace sv::test
