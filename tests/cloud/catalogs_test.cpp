/*
 * Checks how published content changes the catalogs packaged with the app: stage looks, archive
 * films, studio texts and coaches. The fixture's tests publish a manifest into the shared
 * PublishedContent and then ask the catalog functions again, which combine it with the packaged
 * entries. The plain tests need no services; they cover picking entry images, ordering media for
 * exploration and reading camera cut records. Expected ids and counts are tied to the packaged
 * data, so a change there has to be carried over here.
 */
#include "cloud/catalogs/archive_media.h"
#include "cloud/catalogs/camera_cut_selection.h"
#include "cloud/catalogs/coach_roster.h"
#include "cloud/catalogs/film_studio_content.h"
#include "cloud/catalogs/media_exploration.h"
#include "cloud/catalogs/stage_assets.h"
#include "cloud/catalogs/stage_catalog.h"
#include "cloud/content/published_content.h"
#include "core/catalog.h"
#include "core/language/app_language.h"
#include "support/basics/sandbox_fixture.h"

namespace sv::test {
namespace {

// The digit ends an otherwise fixed id, so equal digits mean the same picture and different digits
// mean different ones.
Json medium(const char* kind, char digit) {
    return {{"kind", kind},
            {"url", "/v1/content/media/00000000-0000-4000-8000-00000000000" + std::string(1, digit)}};
}

class CatalogsTest : public SandboxTest {
protected:
    // The revision goes up by one from the current value, so a test need not know where the
    // content stands. A failed assertion leaves only this method, and the calling test goes on.
    void publish(const Json& items) {
        ASSERT_TRUE(content.applyManifest({{"revision", content.revision() + 1}, {"items", items}}));
    }
    // Joins the ids in the order returned, so one comparison checks both who is listed and in
    // which order.
    QString coaches(const QString& field) const {
        QStringList ids;
        for (const Json& coach : r64PublicCoaches(content, field))
            ids << textAt(coach, "designId");
        return ids.join(u' ');
    }

    PublishedContent& content = services->get<PublishedContent>();
    const AssetIndex& assets = services->get<AssetIndex>();
};

TEST_F(CatalogsTest, TheStageCatalogFollowsOrderHiddenFlagsAndEqualPictures) {
    // Order -1 moves archive-07 to the front and the hidden look drops out. Look 02 and archive-79
    // get the same picture, and the list then ends at archive-78.
    publish({{"idol.archive-07", {{"order", -1}}},
             {"idol.fashion-20261031-01", {{"hidden", true}}},
             {"idol.fashion-20261031-02", {{"image", medium("image", '1')}, {"title", ""}}},
             {"idol.archive-79", {{"image", medium("image", '1')}}},
             {"idol.hero-01", {{"hidden", true}}}});
    const auto entries = idolStageEntries(content, assets);
    ASSERT_EQ(entries.size(), 118);
    EXPECT_EQ(entries[0].title, "LOOK 07");
    // The published title was empty, so the packaged one stays.
    EXPECT_EQ(entries[1].title, "라일락 스튜디오의 스트리트 패션");
    EXPECT_TRUE(isHttpsAddress(entries[1].image));
    // A published picture is its own thumbnail, while the next look, still packaged, has a
    // separate WebP.
    EXPECT_EQ(entries[1].thumbnail, entries[1].image);
    EXPECT_EQ(entries[2].thumbnail, "assets/content_20261031/image-03.webp");
    EXPECT_EQ(entries.last().id, "idol.archive-78");
    ASSERT_EQ(idolStageHeroes(content).size(), 1);
    EXPECT_EQ(idolStageHeroes(content)[0].title, "DANCE CREW");
}

TEST_F(CatalogsTest, AStageSceneIsTheOneLookOrHeroThatShowsThePicture) {
    publish({{"idol.fashion-20261031-02", {{"image", medium("image", '1')}}}});
    // Nothing is hidden or moved here, so look 02 stands at index 1.
    const QString published = idolStageEntries(content, assets)[1].image;
    struct Case {
        QString reference;
        const char* scene;
    };
    // Looks are found by their full picture and not by its thumbnail: image-06.png names a scene,
    // image-06.webp does not. An empty scene in this table means that nothing may be found.
    for (const auto& [reference, scene] : {
             Case{"assets/content_20261031/image-06.png", "idol.fashion-20261031-06"},
             Case{"assets/image_templates_20261025/fashion_20261025_20.png", "idol.fashion-20261025-20"},
             Case{"assets/images/idol-archive-70.png", "idol.archive-70"},
             Case{"assets/images/idol-stage-hero-02.webp", "idol.hero-02"},
             // A published picture and the packaged one that it replaces name the same scene.
             Case{"assets/content_20261031/image-02.png", "idol.fashion-20261031-02"},
             Case{published, "idol.fashion-20261031-02"},
             Case{"assets/content_20261031/image-06.webp", ""},
             Case{"assets/images/glam-template-pink-debut.jpg", ""},
             Case{"", ""},
         }) {
        const auto found = idolStageScene(content, assets, reference);
        EXPECT_EQ(found ? found->id : QString(), scene) << reference.toStdString();
    }
    // Looked up by the packaged picture, the scene still carries the published one.
    EXPECT_EQ(idolStageScene(content, assets, "assets/content_20261031/image-02.png")->image, published);
}

TEST_F(CatalogsTest, AReplacedFilmLosesTheOldPosterAndTextsAreTakenStrictly) {
    // Each entry tries one rule: a replaced video beside an unknown style, a hidden film, and
    // texts that are blank, empty or padded.
    publish({{"template.cover-star", {{"video", medium("video", '2')}, {"templateStyle", "unknown"}}},
             {"template.my-arrival", {{"hidden", true}}},
             {"film.intro",
              {{"title", "  "}, {"copy", ""}, {"button", " Go "}, {"video", medium("image", '3')}}}});
    const auto film = archiveMediaById(content, "lookbook.template-cover-star");
    ASSERT_TRUE(film);
    // The packaged poster belongs to the replaced video, so it is dropped rather than shown with
    // the new one.
    EXPECT_EQ(film->poster, "");
    // An unknown style leaves the packaged style in force.
    EXPECT_EQ(film->templateStyle, "magazine");
    EXPECT_FALSE(archiveMediaById(content, "template-my-arrival"));

    // A title of blanks falls back to the caller's text, an empty copy counts as a deliberate
    // blank, and " Go " is trimmed to "Go".
    EXPECT_EQ(filmStudioText(content, "film.intro", "title", "OWN"), "OWN");
    EXPECT_EQ(filmStudioText(content, "film.intro", "copy", "OWN"), "");
    EXPECT_EQ(filmStudioText(content, "film.intro", "button", "OWN"), "Go");
    // The published medium is of kind "image", so it cannot take the place of a video.
    EXPECT_EQ(filmStudioMedia(content, "film.intro", "video", "own.mp4", "video"), "own.mp4");
}

TEST_F(CatalogsTest, CoachesFollowTheirPortraitsAndTheLanguage) {
    EXPECT_EQ(coaches("dance"), "D01 D02 D03 R01 R02 P01");
    // The first entry is keyed by the id of a portrait and brings T01 to the front of acting.
    // Hiding the dance field's entry removes D02 from dance and leaves the others in order.
    publish({{content.mediaId("assets/images/coach-t01-r64.png").toStdString(), {{"order", -1}}},
             {"landing.field.dance", {{"hidden", true}}}});
    EXPECT_EQ(coaches("acting"), "T01 V01 V02 A01 A02 C01");
    EXPECT_EQ(coaches("dance"), "D01 D03 R01 R02 P01");

    EXPECT_EQ(textAt(*r64CoachProfile("coach_d03"), "name"), "카이 온");
    services->get<AppLanguage>().restore(store);
    await(services->get<AppLanguage>().choose("es"));
    // The profile is asked for again because it depends on the language at the time of the call.
    // In Spanish the name is in Latin letters and the part in English, while the title stays
    // Korean.
    const Json kai = *r64CoachProfile("coach_d03");
    EXPECT_EQ(textAt(kai, "name"), "KAI ON");
    EXPECT_EQ(textAt(kai, "part"), "Dance · battle & freestyle");
    EXPECT_EQ(textAt(kai, "title"), "댄스 · 배틀·프리스타일");
}

TEST_F(CatalogsTest, EveryPracticeSceneHasItsClipAndEveryLessonItsCoach) {
    const Catalog catalog = await(Catalog::load(machine.platform.folders));
    // Without this an empty catalog would pass, as the loop below would check nothing.
    ASSERT_FALSE(catalog.films().empty());
    // Clip files are numbered from 1, so the loop is too.
    for (std::size_t number = 1; number <= catalog.films().size(); ++number)
        EXPECT_TRUE(assets.find(QString("assets/clips/acting-short-%1.mp4").arg(number))) << number;
    // Element 1 of a lesson is its coach's id. An unknown coach becomes an empty Json, so the
    // comparison fails and prints the lesson instead of reading an absent value.
    for (const Json& lesson : listAt(catalog.data(), "danceClasses"))
        EXPECT_EQ(textAt(r64CoachProfile(lesson[1]).value_or(Json()), "field"), "dance") << lesson;
}

TEST(EntryPool, ShowsEveryImageOnceACycleAndNoneTwiceInARow) {
    // An unknown name in `seen` must not use up a place in the first cycle.
    IdolEntrySelection pick{.image = {}, .seen = {"unknown"}};
    // Three cycles of 79 images. Turn 0 leaves 78 to show, turn 78 leaves 0, and turn 79 opens
    // cycle 1 with 78 left. The previous image is passed in too, since a new cycle could otherwise
    // start with the one just shown.
    for (int turn = 0; turn < 79 * 3; ++turn) {
        const IdolEntrySelection next = chooseIdolEntry(pick.seen, pick.image, pick.cycle);
        ASSERT_NE(next.image, pick.image);
        ASSERT_EQ(next.seen.count(next.image), 1);
        ASSERT_EQ(next.cycle, turn / 79);
        ASSERT_EQ(next.remaining, 78 - turn % 79);
        pick = next;
    }
}

TEST(MediaExploration, AlternatesLooksAndOnlyAppendsNewPictures) {
    // Two paths with one hash stand for the same picture.
    const AssetIndex assets(
        Json{{"assets/a.png", {{"sha256", "same"}}}, {"assets/b.png", {{"sha256", "same"}}}});
    // Takes indexes 0 to 9 and 11 to 20 for twenty posters, enough of each look to alternate.
    const QStringList posters = idolArchiveAssets().mid(0, 10) + idolArchiveAssets().mid(11, 10);
    MediaExploration<QString> exploration(assets, posters, std::identity(), std::identity());
    const QStringList order = exploration.order();
    ASSERT_EQ(order.size(), 20);
    for (int position = 1; position < order.size(); ++position)
        EXPECT_NE(mediaTags(order[position]), mediaTags(order[position - 1]));

    // Only a.png is added: posters[3] is already in the order and b.png equals a.png by hash.
    // Posters absent from the call keep their places.
    exploration.reconcile({"assets/a.png", posters[3], "assets/b.png"});
    EXPECT_EQ(exploration.order(), order + QStringList{"assets/a.png"});
}

TEST(CameraCutSelection, ReadsOlderRecordsAndPlansSixCuts) {
    // A camera may be a string or a number. Camera 4 with no cut and camera 7 both become camera 2
    // overhead, while camera 4 with a cut stays. A jibCut wins over a cut, and for camera 3 a
    // plain cut is ignored.
    const std::pair<const char*, CameraCutSelection> records[] = {
        {R"({"camera":"4"})", {2, "overhead"}},
        {R"({"camera":7})", {2, "overhead"}},
        {R"({"camera":4,"cut":"detail"})", {4, "detail"}},
        {R"({"camera":4,"jibCut":"overhead","cut":"detail"})", {4, "overhead"}},
        {R"({"camera":3,"cut":"detail"})", {3, "overhead"}},
        {R"({"camera":1,"jibCut":"detail"})", {1, "detail"}},
    };
    for (const auto& [record, expected] : records) {
        EXPECT_EQ(CameraCutSelection::fromJson(Json::parse(record)), expected) << record;
        // What is written must read back as the same selection, without being converted a second
        // time.
        EXPECT_EQ(CameraCutSelection::fromJson(expected.toJson()), expected) << record;
    }
    // The first cut takes the chosen one. Each cut uses 5 seconds of the 6 requested, so the sixth
    // starts at 5 × 5 = 25, and a trim of 0.5 leaves half a second at either end.
    const Json cuts = sixCutFilmPlan({4, "detail"})["cuts"];
    EXPECT_EQ(cuts[0]["cameraCut"], "detail");
    EXPECT_EQ(cuts[5].dump(),
              R"({"id":"cut-6","camera":4,"cameraCut":"overhead","requestedSeconds":6,"useSeconds":5,)"
              R"("timelineStart":25,"trimStart":0.5})");
}

} // namespace
} // namespace sv::test
