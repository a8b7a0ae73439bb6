/*
 * Follows the beauty path from a coach's landing page through the welcome page, moods and makeup
 * details to the studio, where a project is paid for and watched until its film is ready. The
 * first journeys check what each page hands to the next by looking up the latest route that was
 * asked for. The studio journeys share a photo and a set of preparing steps, then look at the
 * journal of unfinished requests in the store and at what the sandbox received and charged. Time
 * moves only when a journey advances it, which makes the number of reads predictable.
 */
#include "base/digest.h"
#include "base/files.h"
#include "beauty/detail/detail_shots.h"
#include "beauty/landing/landing_model.h"
#include "beauty/moods/mood_selection.h"
#include "routes/beauty_routes.h"
#include "routes/film_routes.h"
#include "routes/studio_routes.h"
#include "sandbox/media/picture.h"
#include "support/journey/journey.h"

#include <QFileInfo>

namespace sv::test {
namespace {

using sandbox::Fault;
constexpr auto projectsPath = "/v1/beauty/projects";
constexpr auto look = "assets/images/idol-archive-07.png";

struct BeautyPathJourney : Journey {
    // Searches from the newest request back, so a page opened twice gives its latest values. The
    // name is compared first because any_cast throws on another type. Gives nothing if the page
    // was never asked for.
    template <typename R>
    std::optional<R> last() const {
        for (auto it = requested.rbegin(); it != requested.rend(); ++it)
            if (it->first == R::name)
                return std::any_cast<R>(it->second);
        return std::nullopt;
    }
    void openLanding() {
        navigator().open(IdolBeautyLandingRoute{.field = "dance", .coachId = "d1"}, {.theme = "r62Beauty"});
        // The page appears before its button can be used, so both are waited for.
        ASSERT_EVENTUALLY(shows("idol-beauty-landing") && item("idol-entry-button")->isEnabled());
    }
    void openWelcome() {
        navigator().open(
            BeautyWelcomeRoute{.entry = {.selectedAsset = look, .field = "dance", .coachId = "d1"}},
            {.theme = "r62Beauty"});
        ASSERT_EVENTUALLY(shows("beauty-welcome-page"));
    }
    QString pick() const { return textAt(*store().data(), "idolArchiveLast"); }
    // Counts reads of single projects; the list itself has a shorter path and is not counted.
    std::size_t projectReads() { return sandbox.requests("GET", "/v1/beauty/projects/*").size(); }
};

TEST_F(BeautyPathJourney, ACoachsFirstLookPicksAnUnseenLookAndLeadsToTheWelcome) {
    signIn();
    openLanding();
    const QString first = pick();
    // The look is noted as seen on the first visit already, before anything is pressed.
    EXPECT_EQ(textsAt(*store().data(), "idolArchiveSeen"), QStringList{first});
    // Gives the rail time to move, so that a scroll which starts late would show up here.
    settle(400);
    EXPECT_EQ(item("stage-thumbnail-slider")->property("contentX").toDouble(), 0)
        << "the rail starts at its start";
    EXPECT_FALSE(item("stage-thumbnails-previous")->isEnabled());
    const auto* landing = item("idol-beauty-landing")->property("model").value<IdolBeautyLandingModel*>();
    // Read before the press, since the landing page and its model may be covered or gone
    // afterwards.
    const QString selected = landing->selected()->image;
    press("idol-entry-button");
    ASSERT_EVENTUALLY(shows("stage-preview-select"));
    press("stage-preview-select");
    ASSERT_EVENTUALLY(shows("beauty-welcome-page"));
    EXPECT_EQ(last<BeautyWelcomeRoute>()->entry.field, "dance");
    EXPECT_EQ(last<BeautyWelcomeRoute>()->entry.selectedAsset.value_or(""), selected)
        << "the preview opens at the selected look";

    restart();
    signIn();
    openLanding();
    // The first look was kept through the restart, so the second visit has to pick another and add
    // it to the list.
    EXPECT_NE(pick(), first);
    EXPECT_EQ(textsAt(*store().data(), "idolArchiveSeen").size(), 2);
}

TEST_F(BeautyPathJourney, AMoodsFilmStartsFromItsOwnCopyAndPlan) {
    signIn();
    openWelcome();
    press("beauty-mood-open-0");
    ASSERT_EVENTUALLY(shows("beauty-mood-make-film"));
    press("beauty-mood-make-film");
    ASSERT_EVENTUALLY(last<CloudStudioRoute>().has_value());

    const CloudStudioRoute studio = *last<CloudStudioRoute>();
    const QByteArray bytes = readFile(studio.source);
    // The film works from a copy named after its own content, so the name can be checked by
    // hashing the bytes.
    EXPECT_EQ(QFileInfo(studio.source).fileName(), "idol-mood-" + sha256Hex(bytes) + ".png");
    // The key "x" means nothing; only the folder of its path is compared, to show that the copy
    // lies in the member's store.
    EXPECT_EQ(QFileInfo(studio.source).absolutePath(), QFileInfo(store().pathFor("x")).absolutePath());
    EXPECT_EQ(studio.task, "video");
    EXPECT_EQ(textAt(studio.plan, "filmTemplate"), "magazine");
    EXPECT_TRUE(textAt(studio.plan, "sourceSelectionId").startsWith("idol-mood-v1:rose:"));
    EXPECT_EQ(textAt(studio.survey, "coachId"), "d1");
    // The mood's page has closed behind the studio.
    EXPECT_FALSE(shows("beauty-mood-make-film"));
}

TEST_F(BeautyPathJourney, AGuestSignsInFromTheLandingAndComesBackToTheLook) {
    start();
    openLanding();
    const QString chosen = pick();
    press("stage-sign-in");
    ASSERT_EVENTUALLY(shows("login-email"));
    const auto member = sandbox.seededMember();
    type("login-email", QString::fromStdString(member.email));
    type("login-password", QString::fromStdString(member.password));
    press("email-submit");

    // The same page can also be opened without signing in, so the flag is checked as well.
    ASSERT_EVENTUALLY(shows("beauty-welcome-page") && last<BeautyWelcomeRoute>()->afterSignIn);
    const auto welcome = *last<BeautyWelcomeRoute>();
    EXPECT_EQ(welcome.entry.action, BeautyEntryAction::Preview);
    EXPECT_EQ(welcome.entry.coachId, "d1");
    // The two values may name the picture under different folders, so only the part after the last
    // slash is compared.
    EXPECT_EQ(welcome.entry.selectedAsset.value_or("").section('/', -1), chosen.section('/', -1));
}

TEST_F(BeautyPathJourney, TheLandingsLinksBringTheirSectionsIntoView) {
    start();
    openLanding();
    QQuickItem* scroll = item("stage-page-scroll");
    // The whole item has to lie within the scroll area. Its top is measured from the area's own
    // upper edge, so a negative value means it is scrolled out above.
    const auto inView = [&](const char* key) {
        const QQuickItem* target = item(key);
        const double top = target->mapToItem(scroll, QPointF(0, 0)).y();
        return top >= 0 && top + target->height() <= scroll->height();
    };
    // Both targets must start out of view, or the links below would prove nothing.
    ASSERT_FALSE(inView("stage-step-04"));
    ASSERT_FALSE(inView("stage-sign-in"));

    press("stage-nav-journey");
    ASSERT_EVENTUALLY(inView("stage-step-01") && inView("stage-step-04"));
    press("stage-nav-membership");
    ASSERT_EVENTUALLY(inView("stage-sign-in"));
}

TEST_F(BeautyPathJourney, AMakeupDetailStartsTheQuickStudioWithItsWish) {
    signIn();
    openWelcome();
    press("beauty-makeup-link");
    ASSERT_EVENTUALLY(shows("makeup-detail-lips"));
    press("makeup-detail-lips");
    ASSERT_EVENTUALLY(showsText("LIPS") && item("makeup-slide-next")->isEnabled());
    press("makeup-make-look");
    ASSERT_EVENTUALLY(last<QuickStudioRoute>().has_value());
    // The lips are the detail with index 2, and the studio must receive the wish that belongs to
    // it.
    EXPECT_EQ(last<QuickStudioRoute>()->wish, beautyDetailWish(2));
    EXPECT_EQ(last<QuickStudioRoute>()->previewImage, "assets/images/makeup-campaign-06.png");
}

struct StudioJourney : BeautyPathJourney {
    // The photo's path is set before this body runs, since members are initialized first, so the
    // file can be written here.
    StudioJourney() {
        signIn();
        writeFileAtomically(photo, QByteArray::fromStdString(sandbox::samplePicture({240, 320})));
    }
    void openStudio() {
        navigator().open(BeautyStudioRoute{.resume = true, .photo = photo});
        ASSERT_EVENTUALLY(shows("beauty-prepare-brief") && item("beauty-prepare-brief")->isEnabled());
    }
    // Stops with the create button enabled but not pressed, so that a journey can inject its fault
    // before the request is sent.
    void prepare() {
        press("beauty-prepare-brief");
        ASSERT_EVENTUALLY(shows("beauty-guidance"));
        press("beauty-guidance");
        press("beauty-usage-free");
        press("beauty-photo-consent");
        ASSERT_EVENTUALLY(shows("beauty-create") && item("beauty-create")->isEnabled());
    }
    // The journal entry of the member's unfinished request; null when there is none.
    Json pending() { return store().value("makeupPending:" + sandbox.seededMember().uid); }

    const QString photo = machine.path("me.jpg.png");
};

TEST_F(StudioJourney, ADroppedAnswerIsResentUnderItsRequestIdAndChargedOnce) {
    openStudio();
    prepare();
    // The service creates the project and charges for it, but the page never hears so.
    sandbox.inject(projectsPath, Fault::dropAnswer());
    press("beauty-create");
    ASSERT_EVENTUALLY(shows("beauty-retry-pending"));
    // The outcome is unknown, so the request stays in the journal and can be sent again as it was.
    EXPECT_TRUE(pending().is_object());

    press("beauty-retry-pending");
    ASSERT_EVENTUALLY(shows("beauty-studio-project"));
    const auto sent = sandbox.requests("POST", projectsPath);
    ASSERT_EQ(sent.size(), 2u);
    // The repeated request is equal down to its request id, which lets the service recognize it:
    // two sends, one charge.
    EXPECT_EQ(sent[0].body, sent[1].body);
    EXPECT_EQ(sandbox.charges().size(), 1u);
    EXPECT_TRUE(pending().is_null());
}

TEST_F(StudioJourney, ARefusedFirstSendFreesTheJournal) {
    openStudio();
    prepare();
    // Unlike a lost answer, a refusal is certain: nothing was made, so nothing may be left to
    // resend.
    sandbox.inject(projectsPath, Fault::status(402, "포인트가 부족합니다."));
    press("beauty-create");
    ASSERT_EVENTUALLY(showsText("포인트가 부족합니다.") || showsText("Not enough points."));
    EXPECT_TRUE(pending().is_null());
    EXPECT_FALSE(shows("beauty-retry-pending"));
    // The preparation is still in place, so creating works at once without going through the steps
    // again.
    press("beauty-create");
    ASSERT_EVENTUALLY(shows("beauty-studio-project"));
}

TEST_F(StudioJourney, AProjectFromTheHistoryIsFollowedUntilItsFilmPlays) {
    openStudio();
    prepare();
    press("beauty-create");
    ASSERT_EVENTUALLY(shows("beauty-studio-project"));
    // Closing the pages does not end the project in the sandbox, which is why it can be opened
    // again by its id.
    navigator().popToRoot();
    const auto project = sandbox.with([uid = sandbox.seededMember().uid](sandbox::World& world) {
        return world.jobs.of(uid, "beauty-project").back()->id;
    });
    navigator().open(BeautyStudioRoute{.projectId = QString::fromStdString(project), .resume = true});
    ASSERT_EVENTUALLY(shows("beauty-studio-project"));

    // The page has loaded once it has asked for the survey results a second time.
    ASSERT_EVENTUALLY(sandbox.requests("GET", "/v1/beauty/survey-results").size() == 2);
    settle();
    // The count starts after loading has finished, so that the reads made on opening are not taken
    // for polling.
    const std::size_t before = projectReads();
    advance(4s);
    // Four seconds bring exactly one more read.
    ASSERT_EVENTUALLY(projectReads() == before + 1);
    settle();
    machine.platform.foreground->setWindowActive(false);
    // Twelve seconds would be enough for three reads, but none is made while the window is
    // inactive.
    advance(12s);
    settle();
    EXPECT_EQ(projectReads(), before + 1);
    machine.platform.foreground->setWindowActive(true);
    // No time is advanced here: coming back to the window must itself cause a read.
    ASSERT_EVENTUALLY(projectReads() == before + 2);

    // An asset that is shown without an image is the film; the picture that comes earlier has
    // both.
    ASSERT_TRUE(advanceUntil([&] { return shows("beauty-asset-view") && !shows("beauty-asset-image"); }, 4s));
}

} // namespace
} // namespace sv::test
