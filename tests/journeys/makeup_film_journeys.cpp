#include "base/digest.h"
#include "base/files.h"
#include "makeup_film/diary/diary_playback.h"
#include "routes/studio_routes.h"
#include "routes/video_routes.h"
#include "support/journey/journey.h"
#include "support/journey/makeup_film_road.h"

#include <QFileInfo>

namespace sv::test {
namespace {

using sandbox::Fault;

struct MakeupFilmJourney : Journey {
    MakeupFilmJourney() {
        signIn();
        road.prepare();
    }

    /// Quotes and creates; false when the create button never opened.
    bool createFilm() {
        if (!road.quote())
            return false;
        road.create();
        road.awaitIdle();
        return true;
    }

    MakeupFilmRoad road{*this};
};

TEST_F(MakeupFilmJourney, MakesPlaysAndSavesAFilmOfTheKeptPhoto) {
    const QByteArray photo = readFile(road.keptPhoto());
    EXPECT_EQ(QFileInfo(road.keptPhoto()).fileName(), "makeup-input-" + sha256Hex(photo) + ".webp");
    ASSERT_TRUE(road.quote());
    EXPECT_EQ(item("film-price")->property("text").toString(), tr("제작 비용") + ": 180 P");
    road.create();
    ASSERT_TRUE(road.awaitFilm());
    EXPECT_EQ(item("makeup-film-notice")->property("text").toString(), tr("나의 필름이 완성됐어요."));

    const QString saved = road.save();
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(QFileInfo(saved).fileName(), "Starvale-" + road.master() + ".mp4");
    EXPECT_EQ(readFile(saved), road.served(road.master()));
    EXPECT_EQ(sandbox.requests("POST", MakeupFilmRoad::createPath).size(), 1u);
    EXPECT_EQ(sandbox.charges().size(), 1u);
}

TEST_F(MakeupFilmJourney, ALostCreateAnswerIsFoundByItsRequestAndRecoveredAfterA404) {
    sandbox.inject(MakeupFilmRoad::createPath, Fault::dropAnswer());
    sandbox.inject("/v1/beauty/makeup-film/jobs/request/*", Fault::status(404).only("GET"));
    ASSERT_TRUE(createFilm());
    ASSERT_TRUE(road.awaitFilm());
    EXPECT_EQ(sandbox.requests("POST", MakeupFilmRoad::createPath).size(), 1u);
    EXPECT_GE(sandbox.requests("POST", "/v1/beauty/makeup-film/jobs/request/*").size(), 1u);
    EXPECT_EQ(sandbox.charges().size(), 1u);
}

TEST_F(MakeupFilmJourney, ResumesAfterARestartAnnouncesOnceAndFilesTheFilmForANewConcept) {
    ASSERT_TRUE(createFilm());
    advance(5s);
    restart();
    road.open();
    ASSERT_TRUE(road.awaitFilm());
    EXPECT_EQ(sandbox.requests("POST", MakeupFilmRoad::createPath).size(), 1u);
    const QString job = textAt(store().value("makeupFilmV1"), "jobId");
    EXPECT_TRUE(
        waitUntil([&] { return isTrueAt(store().value("makeupFilmNotificationsV1"), job.toStdString()); }));

    // Seen once: a second visit says nothing of it.
    navigator().back();
    navigator().notices()->clear();
    road.open();
    settle();
    EXPECT_NE(notice(), tr("나의 필름이 완성됐어요."));

    press("film-new-concept");
    road.awaitIdle();
    EXPECT_EQ(textAt(store().value("makeupFilmHistoryV1")[0], "id"), job);
    EXPECT_TRUE(item("film-cost")->isEnabled());
    // The filed film opens on its result page, which offers no new concept now that none is held.
    press("film-previous-result");
    ASSERT_TRUE(waitUntil([this] { return shows("makeup-film-result"); }));
    EXPECT_FALSE(shows("film-result-new-concept"));
    EXPECT_TRUE(shows("makeup-film-result-save"));
    EXPECT_EQ(sandbox.charges().size(), 1u);
}

TEST_F(MakeupFilmJourney, ARefusedPaymentAndAFailedFilmLeaveAUsablePage) {
    sandbox.inject(MakeupFilmRoad::createPath, Fault::status(402));
    ASSERT_TRUE(createFilm());
    EXPECT_TRUE(item("film-cost")->isEnabled());
    EXPECT_FALSE(item("film-create")->isEnabled());
    EXPECT_EQ(store().value("makeupFilmV1")["requestId"], nullptr);

    sandbox.with([](sandbox::World& world) { world.jobs.failNext("makeup-film"); });
    ASSERT_TRUE(createFilm());
    ASSERT_TRUE(advanceUntil([this] { return shows("film-new-concept"); }, 3s));
    EXPECT_EQ(item("makeup-film-notice")->property("text").toString(), tr("확인 필요"));
    press("film-new-concept");
    road.awaitIdle();
    EXPECT_TRUE(item("film-cost")->isEnabled());
    EXPECT_EQ(store().value("makeupFilmHistoryV1"), Json());
    EXPECT_EQ(sandbox.charges().size(), 1u);
}

TEST_F(MakeupFilmJourney, TheOwnCutPlaysBesideTheSampleWithinEightyMilliseconds) {
    sandbox.with([](sandbox::World& world) { world.section("makeup-film")["revision"] = 1; });
    navigator().back();
    road.open();
    ASSERT_TRUE(createFilm());
    ASSERT_TRUE(road.awaitFilm());
    ASSERT_TRUE(waitUntil([this] { return shows("diary-result-clip"); }));
    EXPECT_EQ(item("diary-heading")->property("text").toString(), tr("BEFORE → AFTER · 내 영상"));

    // By keyboard: the divider moves a tenth at a time, and the member's cut shows left of it.
    QQuickItem* clip = item("diary-result-clip");
    const double before = clip->width();
    press("diary-divider-left");
    ASSERT_TRUE(waitUntil([&] { return clip->width() < before; }));

    auto* playback = navigator().top()->property("playback").value<DiaryPlayback*>();
    ASSERT_TRUE(playback && playback->isReady());
    ASSERT_TRUE(waitUntil([&] { return playback->isPlaying(); }));
    settle(1200);
    const auto* sample = playback->samplePlayer();
    const auto* result = playback->resultPlayer();
    EXPECT_LE(std::abs((sample->position() - result->position()).count()), 80);

    // Covered, both pause together.
    navigator().open(MakeupFilmRoute{});
    ASSERT_TRUE(waitUntil([&] { return !sample->isPlaying() && !result->isPlaying(); }));
}

} // namespace
} // namespace sv::test
