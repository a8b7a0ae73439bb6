/*
 * Checks the drama helpers on plain JSON and lists, with no service, account or clock. A job lists
 * its cameras, from which the helpers read whether it has ended, which cameras still wait to be
 * started and which stills can be shown. A still then leads to its film in a list of films, and
 * the stills and films by camera number become the sources of a console.
 */
#include "camera/drama/drama_films.h"
#include "camera/drama/drama_job.h"
#include "desktop/sets/drama_sets.h"

#include <gtest/gtest.h>

namespace sv::test {
namespace {

Json cam(int n, const char* state, const char* assetId = nullptr) {
    // The asset key is left out when none is given, so a completed camera can be one that names no
    // still.
    Json entry = {{"n", n}, {"state", state}};
    if (assetId)
        entry["assetId"] = assetId;
    return entry;
}

TEST(DramaJob, EndsWhenEveryCameraHasEndedAndGivesOnlyCompletedStills) {
    const QString a(32, 'a');
    const Json job = {{"cams",
                       {cam(1, "completed", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"), cam(2, "completed"),
                        cam(3, "attention"), "not an object", cam(4, "pending"), cam(5, "rendering")}}};
    EXPECT_FALSE(isTerminalDrama(job));
    EXPECT_EQ(dramaAssetOf(job, 1), a);
    EXPECT_EQ(dramaAssetOf(job, 2), std::nullopt);
    EXPECT_EQ(dramaAssetOf(job, 3), std::nullopt);
    // Camera 5 is rendering, so it keeps the job from ending, but it is not pending and is not
    // listed here.
    EXPECT_EQ(pendingDramaCams(job), QList<int>{4});
    EXPECT_EQ(dramaCamState(job, 3), "attention");

    // An empty or absent camera list counts as ended, since no camera is left to wait for.
    EXPECT_TRUE(isTerminalDrama({{"cams", Json::array()}}));
    EXPECT_TRUE(isTerminalDrama(Json::object()));
    EXPECT_TRUE(isTerminalDrama({{"cams", {cam(1, "completed"), cam(2, "attention")}}}));
}

TEST(DramaJob, QuotaLabelTellsTheFreeSetsOrThePriceAndTheBalance) {
    // Fractions are cut off, not rounded: 2.9 free sets read as 2, and 0.5 reads as none, which
    // brings up the price. A balance that is no number is left out of the text.
    const struct {
        std::optional<Json> quota;
        const char* korean;
        const char* english;
    } cases[] = {
        {std::nullopt, "세트 1회 100P", "100P per set"},
        {Json{{"freeRemaining", 0}}, "세트 1회 100P", "100P per set"},
        {Json{{"freeRemaining", 2.9}}, "오늘 무료 2회 남음", "2 free set today"},
        {Json{{"freeRemaining", 0.5}, {"balance", 350.7}}, "세트 1회 100P · 보유 350 P",
         "100P per set · balance 350 P"},
        {Json{{"balance", "many"}}, "세트 1회 100P", "100P per set"},
    };
    for (const auto& row : cases) {
        const KoEnText label = dramaQuotaLabel(row.quota);
        EXPECT_EQ(label.korean, row.korean);
        EXPECT_EQ(label.english, row.english);
    }
}

TEST(DramaFilms, AFinishedFilmInTheListWinsAndAnUnfinishedOneIsAskedFor) {
    const QString still(32, 's');
    // Camera 2 has two films here: the failed f1 must not hide f3, which is still processing.
    const Json films = {
        {{"id", "f3"}, {"sourceId", still.toStdString()}, {"camera", 2}, {"state", "processing"}},
        {{"id", "f2"}, {"sourceId", still.toStdString()}, {"camera", 3}, {"state", "completed"}},
        {{"id", "f1"}, {"sourceId", still.toStdString()}, {"camera", 2}, {"state", "failed"}},
        {{"id", "f0"},
         {"sourceId", still.toStdString()},
         {"camera", 1},
         {"state", "completed"},
         {"assetId", "film1"}}};
    EXPECT_EQ(matchDramaFilm(films, still, 1).filmAsset, "film1");
    EXPECT_EQ(matchDramaFilm(films, still, 2).pendingId, "f3");
    EXPECT_EQ(matchDramaFilm(films, still, 2).filmAsset, std::nullopt);
    // Completed without an asset, or of another still: nothing to fetch or ask for.
    EXPECT_EQ(matchDramaFilm(films, still, 3).pendingId, std::nullopt);
    EXPECT_EQ(matchDramaFilm(films, QString(32, 'o'), 1).filmAsset, std::nullopt);
    EXPECT_EQ(matchDramaFilm("not a list", still, 1).pendingId, std::nullopt);
}

TEST(DramaFilms, TheOwnStillsConsoleAlwaysHasCameraTwo) {
    const DramaSet& set = dramaSets().front();
    const PtzConsoleRoute console = ownStillsConsole(set, {{3, "/c3"}, {5, "/c5"}}, {{5, "/f5"}});
    EXPECT_EQ(console.sources.keys(), (QList<int>{2, 3, 5}));
    // Camera 2 has no still of its own here, so it borrows camera 3's.
    EXPECT_EQ(console.sources[2].still, "/c3");
    EXPECT_EQ(console.sources[2].focal, 24);
    EXPECT_EQ(console.sources[3].focal, 24);
    EXPECT_EQ(console.sources[5].focal, 14);
    EXPECT_EQ(console.sources[5].video, "/f5");
    EXPECT_TRUE(console.sources[2].poster.isEmpty());
    EXPECT_EQ(console.initialCam, 2);
    EXPECT_EQ(console.title.english, set.title.english);

    // The last argument asks for a first camera, and it counts when that camera has a source;
    // otherwise the console opens on camera 2.
    EXPECT_EQ(ownStillsConsole(set, {{1, "/c1"}, {4, "/c4"}}, {}, 4).initialCam, 4);
    EXPECT_EQ(ownStillsConsole(set, {{1, "/c1"}}, {}, 4).initialCam, 2);
    EXPECT_EQ(ownStillsConsole(set, {{2, "/c2"}, {1, "/c1"}}, {}).sources[2].still, "/c2");
}

} // namespace
} // namespace sv::test
