/*
 * Drives the models behind the looks carousel, the thumbnail rail and the look preview directly,
 * without pressing anything on a page. The fixture registers the module's routes and opens a
 * member's account; each test then embeds a model in the top screen or opens one as a screen.
 * Lists and marks reach the embedded models through callbacks, so a test can change its local data
 * and read the model again.
 */
#include "idol_stage/idol_stage_module.h"
#include "idol_stage/looks/stage_look_models.h"
#include "support/screens/screen_test.h"

namespace sv::test {
namespace {

// Without a thumbnail the last field stays empty, so the rail has to find its image elsewhere; the
// third and fourth fields name the same picture.
IdolStageEntry entry(const QString& id, const QString& thumbnail = {}) {
    return {id, "Title " + id, "assets/images/" + id + ".png", "assets/images/" + id + ".png", thumbnail};
}

struct StageLooks : ScreenTest {
    StageLooks() {
        registerIdolStageRoutes(routes());
        openAccount("member-a");
    }
    ScreenModel& host() const { return *navigator().top(); }
};

TEST_F(StageLooks, TheCarouselShowsExactlyTwoHeroesAndWraps) {
    // The callback captures this list by reference, so each change below is seen without embedding
    // the carousel again.
    QList<IdolStageEntry> heroes{entry("idol.hero-01")};
    QStringList opened;
    auto* carousel = static_cast<IdolHeroCarouselModel*>(host().embed(IdolHeroCarouselRoute{
        .heroes = [&] { return heroes; }, .onOpen = [&](const IdolStageEntry& hero) { opened << hero.id; }}));
    EXPECT_TRUE(carousel->heroes().isEmpty());
    heroes << entry("idol.hero-02") << entry("idol.hero-03");
    // Three heroes are refused just like one: the carousel shows nothing unless there are exactly
    // two.
    EXPECT_TRUE(carousel->heroes().isEmpty());
    heroes.removeLast();
    ASSERT_EQ(carousel->heroes().size(), 2);

    // One step back from page 0 of 2 wraps to page 1, and one step on from page 1 wraps to page 0.
    EXPECT_EQ(carousel->target(-1), 1);
    carousel->setPage(1);
    EXPECT_EQ(carousel->target(1), 0);
    carousel->openHero(1);
    // There is no hero 5, so this press must not reach onOpen.
    carousel->openHero(5);
    EXPECT_EQ(opened, QStringList{"idol.hero-02"});
}

TEST_F(StageLooks, TheRailNumbersItsLooksAndShowsThumbnails) {
    QString marked = "b";
    auto* rail = static_cast<IdolThumbnailRailModel*>(host().embed(IdolThumbnailRailRoute{
        .entries = [] { return QList{entry("a", "assets/images/a-small.webp"), entry("b")}; },
        .markedId = [&] { return marked; }}));
    EXPECT_EQ(rail->count(), "2 LOOKS");
    const QVariantMap first = rail->entries()[0].toMap();
    EXPECT_EQ(first["number"], "01");
    EXPECT_EQ(first["image"], "assets/images/a-small.webp");
    EXPECT_EQ(first["preview"], "assets/images/a.png");
    EXPECT_EQ(rail->markedId(), "b");
}

TEST_F(StageLooks, ThePreviewStaysInItsLooksAndAnswersOnlyAMember) {
    auto chosen = navigator().open(IdolLookPreviewRoute{.entries = {entry("a"), entry("b")}, .index = 1});
    auto& preview = static_cast<IdolLookPreviewModel&>(*navigator().top());
    EXPECT_EQ(preview.position(), "2 / 2");
    // Indexes outside the list are ignored and not clamped: a clamped -1 would have moved the
    // preview to 0, but it stays at 1.
    preview.setIndex(2);
    preview.setIndex(-1);
    EXPECT_EQ(preview.index(), 1);
    preview.setIndex(0);
    EXPECT_EQ(preview.title(), "Title a");
    preview.choose();
    EXPECT_EQ(await(std::move(chosen))->id, "a");

    // Opening an account without naming a member makes the visitor a guest.
    openAccount();
    auto guests = navigator().open(IdolLookPreviewRoute{.entries = {entry("a")}});
    static_cast<IdolLookPreviewModel&>(*navigator().top()).choose();
    // Nothing signals that an answer will not come, so the test gives it 200 ms to appear.
    EXPECT_FALSE(waitUntil([&] { return guests.isReady(); }, 200ms));
}

} // namespace
} // namespace sv::test
