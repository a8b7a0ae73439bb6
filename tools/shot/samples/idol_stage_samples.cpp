/*
 * Shows the idol concept and makeup pages, the separate pieces of the beauty landing, and the
 * media archive. The member pages take their state from the store, so `saveConcepts` and
 * `keepPhoto` run after the sign-in and before the route opens. The pieces receive their data
 * through functions held in the route, each returning a list read beforehand.
 */
#include "base/files.h"
#include "cloud/catalogs/stage_catalog.h"
#include "cloud/content/asset_index.h"
#include "cloud/content/published_content.h"
#include "core/store/shared_keys.h"
#include "routes/idol_routes.h"
#include "routes/lookbook_routes.h"
#include "shot/sample.h"

#include <QCoreApplication>

namespace sv::shot {
namespace {

/// Three saved picks of Photo Select.
void saveConcepts(test::RunningApp& app) {
    // Each number is padded to two digits, so 3 becomes `idol-03` with the image
    // `idol-archive-03.png`. That id also appears in the button which the `idol-concept` sample
    // presses.
    Json selected = Json::array();
    for (const int n : {3, 14, 41}) {
        const QString number = QString::number(n).rightJustified(2, '0');
        selected.push_back({{"id", "idol-" + number.toStdString()},
                            {"imageRef", "assets/images/idol-archive-" + number + ".png"}});
    }
    test::await(
        app.store().set(stylePreferencesKey, {{"selected", selected}, {"wish", "Soft glam, a pink stage"}}));
}

/// A portrait kept for the makeup film.
void keepPhoto(test::RunningApp& app) {
    // The photo is copied under the store's own path first, and the key is written afterwards, so
    // the stored path names a file already written.
    const QString photo = app.store().pathFor("makeup-input-sample.png");
    writeFileAtomically(photo, readFile(QCoreApplication::applicationDirPath() +
                                        "/data/assets/images/public-studio-sample-2.png"));
    test::await(app.store().set(makeupFilmKey, {{"photo", photo}}));
}

const Sample landing("idol-concept-landing", [](test::RunningApp& app) {
    app.signIn();
    saveConcepts(app);
    app.navigator().open(IdolConceptLandingRoute{});
});

const Sample band("idol-lower-band", [](test::RunningApp& app) {
    app.signIn();
    saveConcepts(app);
    app.navigator().open(IdolConceptLandingRoute{});
    // Brings the lower part of the landing into view without pressing anything; the settle then
    // lets the page come to rest.
    app.reach(app.item("idol-style-cross-edit"));
    app.settle(600);
});

const Sample conceptPage("idol-concept", [](test::RunningApp& app) {
    app.signIn();
    saveConcepts(app);
    app.navigator().open(IdolConceptRoute{});
    app.press("concept-idol-03");
    app.settle(600);
});

const Sample makeup("idol-makeup", [](test::RunningApp& app) {
    app.signIn();
    saveConcepts(app);
    keepPhoto(app);
    app.navigator().open(IdolMakeupRoute{});
    app.settle(600);
});

// The same page as a guest sees it, before a sign-in.
const Sample guestMakeup("idol-makeup-guest", [](test::RunningApp& app) {
    app.navigator().open(IdolMakeupRoute{});
    app.settle(600);
});

// The pieces of the beauty landing on their own, with what is published now.
const Sample heroes("idol-hero-carousel", [](test::RunningApp& app) {
    // The list is copied into the lambda because the route may call it after this function has
    // returned.
    const QList<IdolStageEntry> shown = idolStageHeroes(app.service<PublishedContent>());
    app.navigator().open(IdolHeroCarouselRoute{.heroes = [shown] { return shown; }, .onOpen = {}});
});

const Sample rail("idol-thumbnail-rail", [](test::RunningApp& app) {
    const QList<IdolStageEntry> shown =
        idolStageEntries(app.service<PublishedContent>(), app.service<AssetIndex>());
    // `first()` must not be called on an empty list, so with nothing published the marked id is an
    // empty string.
    const QString marked = shown.isEmpty() ? QString() : shown.first().id;
    app.navigator().open(IdolThumbnailRailRoute{
        .entries = [shown] { return shown; }, .markedId = [marked] { return marked; }, .onOpen = {}});
});

const Sample heading("stage-heading", [](test::RunningApp& app) {
    app.navigator().open(StageHeadingRoute{
        .eyebrow = "01 / FIND YOUR LOOK",
        .firstLine = {"오늘의 나에게,", "Your next look,"},
        .secondLine = {"새로운 분위기를.", "your own stage."},
        .body = {"좌우로 넘기며 마음에 드는 콘셉트를 찾아보세요.\n사진을 누르면 크게 볼 수 있어요.",
                 "Swipe through every concept. Tap a photograph to see it in full."}});
});

// The handler for choosing a field does nothing, which keeps the archive on show whichever field
// is chosen.
const Sample archive("media-archive", [](test::RunningApp& app) {
    app.signIn();
    app.navigator().open(MediaArchiveRoute{.templateStrip = true, .onChooseField = [](const QString&) {}});
    app.settle(600);
});

} // namespace
} // namespace sv::shot
