/*
 * Drives the running application through its page guides and the pages around them, then checks
 * what is shown, what is stored on disk and which route was requested. Each test builds on the
 * Journey fixture: it prepares the simulated machine or settings, calls start(), moves with
 * navigator() or presses, and reads items by their object names. A guide that has opened leaves a
 * marker file, and the tests compare the folders of the guest store, a signed-in account and the
 * application as a whole. The remaining tests follow the draggable guide tab, the photo source
 * page, the guest's login prompt and the official site logos.
 */
#include "routes/account_routes.h"
#include "routes/common_routes.h"
#include "routes/film_routes.h"
#include "routes/lookbook_routes.h"
#include "support/journey/journey.h"

#include <QQmlComponent>
#include <QTest>

namespace sv::test {
namespace {

class Guides : public Journey {
protected:
    // The caller chooses the folder, because markers are kept in more than one place: the open
    // store, a member's own folder under documents, and application support.
    static QStringList markersIn(const QString& folder) { return filesIn(folder + "/basic-guides-v1"); }

    // The target is the pointer's height in the window, not the top edge that the tab ends up
    // with. The horizontal position stays where the press began.
    void dragTabTo(int y) {
        const QPoint from = reach(item("glam-guide-call"));
        QTest::mousePress(&window(), Qt::LeftButton, {}, from);
        // Ten moves make this a real drag instead of a jump. Multiplying before dividing lets the
        // last step land exactly on y: from 480 to 735 the first move goes to 505 and the tenth to
        // 735.
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(&window(), {from.x(), from.y() + (y - from.y()) * step / 10}, 10);
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, {from.x(), y});
    }

    // Reads the lines from the open sheet, so the sheet must be up. Callers take first() of the
    // result, which needs at least one line.
    QStringList saidBy(const QString& character) const {
        return item("glam-guide-call-" + character)->property("lines").toStringList();
    }
};

TEST_F(Guides, APageGuideOpensOnceForEachAccount) {
    start();
    navigator().open(SettingsRoute{});
    item("guide-copy-app-settings");
    EXPECT_THAT(markersIn(store().folder()), testing::Contains("app-settings.seen"));

    restart();
    navigator().open(SettingsRoute{});
    // An absence proves something only once the page has had time to open its guide.
    settle();
    EXPECT_FALSE(shows("guide-copy-app-settings"));
    // The marker stops the guide from opening by itself; the toggle still brings it back by hand.
    press("guide-toggle-app-settings");
    EXPECT_TRUE(showsText("Use the language control below") && showsText("Vuv · Hide guide"));

    // The member's folder holds no marker yet, so the guide that the guest has already seen opens
    // again.
    signIn();
    navigator().open(SettingsRoute{});
    item("guide-copy-app-settings");
    EXPECT_THAT(markersIn(accountFolder(machine.platform.folders.documents, session().memberId())),
                testing::Contains("app-settings.seen"));
}

TEST_F(Guides, TheTabCanBeDraggedAndRepeatsTheTopPagesGuides) {
    start();
    navigator().open(SettingsRoute{});
    item("guide-copy-app-settings");
    EXPECT_EQ(item("glam-guide-call")->y(), 454);
    // The first pair shows that the tab is held 35 below its top: 735 gives 700. The other two
    // would give -33 and 1043, so they test the limits at 60 and 950.
    for (const auto& [pointer, top] : {std::pair{735, 700}, {2, 60}, {1078, 950}}) {
        dragTabTo(pointer);
        EXPECT_NEAR(item("glam-guide-call")->y(), top, 1);
    }
    // Releasing the mouse after a drag must not count as a tap that opens the sheet.
    EXPECT_FALSE(shows("glam-guide-call-sheet"));

    navigator().open(PhotoSourceRoute{});
    item("guide-copy-film-source-photo");
    press("glam-guide-call");
    EXPECT_TRUE(saidBy("vevu").first().startsWith("Tap Choose photo"));
    EXPECT_TRUE(saidBy("vuv").first().startsWith("Photos, videos and results"));
    EXPECT_TRUE(shows("glam-function-map") && showsText("Short drama theater"));
    // The tab gives way to the sheet while it is open and has to return after closing.
    EXPECT_FALSE(shows("glam-guide-call"));
    press("glam-guide-call-close");

    navigator().back();
    EXPECT_TRUE(shows("guide-copy-app-settings"));
    press("glam-guide-call");
    // The same sheet now speaks for the settings page: one character has no how-to for it, while
    // the other repeats its guide.
    EXPECT_TRUE(saidBy("vevu").first().startsWith("No how-to is written"));
    EXPECT_TRUE(saidBy("vuv").first().startsWith("Use the language control below"));
    pressKey(Qt::Key_Escape);
    item("glam-guide-call");
}

TEST_F(Guides, ThePhotoSourcePageKeepsItsPhotoAndTakesItToTheStudio) {
    start();
    navigator().open(PhotoSourceRoute{});
    EXPECT_FALSE(item("photo-source-continue")->isEnabled());
    const QString photo = machine.platform.folders.asset("assets/images/idol-archive-03.png");
    // One answer is queued for the file dialog, which leaves nothing for the second press.
    machine.dialogs->filesToChoose = {{photo}};
    press("photo-source-pick");
    item("guide-copy-film-source-next");
    press("photo-source-pick"); // Cancelled.

    machine.dialogs->broken = true;
    press("photo-source-pick");
    item("guide-message-photo-source");
    // A failed load reports itself but keeps the photo chosen before, so the page can still
    // continue.
    EXPECT_TRUE(showsText("The photo could not be loaded.") && showsText("PHOTO SELECTED"));
    ASSERT_EVENTUALLY(markersIn(machine.platform.folders.applicationSupport).contains("photo-source.seen"));
    // This marker belongs to the application as a whole and must stay out of the account's store.
    EXPECT_FALSE(markersIn(store().folder()).contains("photo-source.seen"));

    press("photo-source-continue");
    // The cast throws if the newest request is for another route, which fails the test as well.
    const auto studio = std::any_cast<CloudStudioRoute>(requested.last().second);
    EXPECT_EQ(studio.source, photo);
    EXPECT_EQ(studio.task, "video");
    EXPECT_EQ(encodeJson(studio.plan), R"({"field":"dance"})");
}

TEST_F(Guides, AGuestMeetsMembersOnlyWhoseButtonOpensTheLoginPage) {
    start();
    const auto& films = builtInArchiveMedia();
    navigator().open(LookbookDetailRoute{.film = films.first(), .films = films});
    ASSERT_EVENTUALLY(showsText("MEMBERS ONLY") && showsText("Members-only originals"));
    press("glam-member-login");
    const auto login = std::any_cast<LoginRoute>(requested.last().second);
    EXPECT_TRUE(login.requireEnrollment && !login.skipContinuation);
}

TEST_F(Guides, ASiteLogoOpensItsConfiguredOrUsualAddress) {
    // One site gets an address of its own and the other is left unset, so the presses below cover
    // both the configured address and the fallback.
    settings.sites["wan"] = "https://wan.example/home";
    start();
    navigator().open(SettingsRoute{});
    QQuickItem* title = item("page-title");
    QQmlComponent links(qmlEngine(title));
    links.setData("import Starvale.Ui\nOfficialSiteLinks {}", QUrl("qrc:/links.qml"));
    // The title becomes the visual parent, which puts the row into the window where it can be
    // pressed. A visual parent does not own its children, so this pointer must live until the
    // presses are done.
    const std::unique_ptr<QObject> row(
        links.createWithInitialProperties({{"parent", QVariant::fromValue(title)}}, qmlContext(title)));
    press("official-site-wan");
    press("official-site-minimax");
    EXPECT_THAT(machine.browser->opened,
                testing::ElementsAre(QUrl("https://wan.example/home"), QUrl("https://www.minimax.io")));
}

TEST_F(Guides, TheSupportPagesLogosStandInOneRowThatScrollsSideways) {
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        resize(size);
        start();
        navigator().open(SupportRoute{});
        QQuickItem* strip = item("official-site-scroll");
        QList<qreal> rows;
        for (QQuickItem* shown : shownItems()) {
            // The strip's own name has the same prefix and would add a row of its own. Heights are
            // taken in the strip's coordinates so that they can be compared.
            if (shown->objectName().startsWith("official-site-") && shown != strip)
                rows.append(shown->mapToItem(strip, {0, 0}).y());
        }
        // With a single logo the comparison below would hold trivially, and with none there is no
        // first() to read.
        ASSERT_GT(rows.size(), 1);
        EXPECT_EQ(std::ranges::count(rows, rows.first()), rows.size()) << size.width() << " wide";
        // The loop starts the application again for the next size, so this run has to end here.
        quit();
    }
}

} // namespace
} // namespace sv::test
