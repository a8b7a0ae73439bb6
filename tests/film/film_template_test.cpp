/*
 * Checks how a film template chooses its title, text, poster and clip: from the published manifest
 * where that holds something usable, otherwise from what ships with the program. The fixture's
 * tests publish into one shared content store and read the templates through it, so a template's
 * answers change as soon as a manifest is applied. The same choices then feed the snapshot, the
 * plan and the lookbook id. The last tests cover plain functions and need no fixture.
 */
#include "cloud/content/published_content.h"
#include "film/templates/film_gate_size.h"
#include "film/templates/film_template.h"
#include "support/basics/sandbox_fixture.h"

namespace sv::test {
namespace {

// The digit completes the last group of the id, so a test can tell from the end of a URL which
// medium was picked.
Json medium(const char* kind, char digit) {
    return {{"kind", kind},
            {"url", "/v1/content/media/00000000-0000-4000-8000-00000000000" + std::string(1, digit)}};
}

class FilmTemplates : public SandboxTest {
protected:
    // Each manifest gets a revision one above the current one. A failed assertion here leaves only
    // this helper, and the calling test runs on.
    void publish(const Json& items) {
        ASSERT_TRUE(content.applyManifest({{"revision", content.revision() + 1}, {"items", items}}));
    }
    static const FilmTemplate& main(int index) { return mainFilmTemplates().at(index); }

    // Bound while the fixture is being constructed, so the base class must have set up the
    // services by then.
    PublishedContent& content = services->get<PublishedContent>();
};

TEST_F(FilmTemplates, WithNothingPublishedEachShowsWhatShips) {
    const std::tuple<const char*, const char*, const char*> cases[]{
        {"cover-star", "assets/images/glam-template-pink-debut.jpg",
         "assets/images/glam-template-pink-debut.mp4"},
        {"my-arrival", "assets/clips/template-my-arrival.jpg", "assets/clips/template-my-arrival.mp4"},
        {"metal-icon", "assets/lookbook_20261025/street_icon.jpg",
         "assets/lookbook_20261025/street_icon.mp4"},
        {"y2k-magazine", "assets/images/glam-film-y2k-magazine.jpg",
         "assets/films_20261129/y2k-magazine.mp4"},
        {"street_lookbook", "assets/lookbook_20261025/street_lookbook.jpg",
         "assets/lookbook_20261025/street_lookbook.mp4"},
        {"star-corvel-cover", "assets/images/glam-film-star-corvel-cover.jpg",
         "assets/films_20261129/star-corvel-cover.mp4"}};
    for (const auto& [id, poster, preview] : cases) {
        const auto film = filmTemplateById(id);
        ASSERT_TRUE(film) << id;
        EXPECT_EQ(film->poster(content), poster);
        EXPECT_EQ(film->preview(content), preview);
        EXPECT_EQ(film->title(content), film->fallbackTitle());
        EXPECT_EQ(film->external(), !isMainFilmTemplate(id)) << id;
    }
    // The id and the bundled name may differ: metal-icon ships its files as street_icon.
    EXPECT_EQ(main(2).bundledName(), "street_icon");
}

TEST_F(FilmTemplates, PublishedTextsAndMediaWinButAnOldPosterNeverShowsWithANewClip) {
    // Covers three cases: a new clip without a thumbnail, an empty title beside a full set of
    // media, and a title that is a number. The last two titles fall back to the shipped ones.
    publish({{"template.cover-star",
              {{"title", "NEW DEBUT"}, {"copy", "새 설명"}, {"video", medium("video", '1')}}},
             {"template.my-arrival",
              {{"title", ""}, {"video", medium("video", '2')}, {"thumbnail", medium("image", '3')}}},
             {"template.metal-icon", {{"title", 7}}}});
    EXPECT_EQ(main(0).title(content), "NEW DEBUT");
    EXPECT_EQ(main(0).description(content), "새 설명");
    EXPECT_TRUE(main(0).preview(content).startsWith("https://"));
    // The shipped poster belongs to the shipped clip, so with only a new clip published the poster
    // stays empty.
    EXPECT_EQ(main(0).poster(content), "");
    EXPECT_EQ(main(1).title(content), "MY ARRIVAL");
    EXPECT_TRUE(main(1).poster(content).endsWith("00000000-0000-4000-8000-000000000003"));
    EXPECT_EQ(main(2).title(content), "STREET ICON");
}

TEST_F(FilmTemplates, ASnapshotKeepsWhatItShowedWhileTheTemplateFollowsTheManifest) {
    const FilmTemplate before = main(0).snapshot(content);
    publish({{"template.cover-star", {{"title", "NEW DEBUT"}, {"video", medium("video", '1')}}}});
    EXPECT_EQ(before.title(content), "PINK DEBUT");
    EXPECT_EQ(before.preview(content), "assets/images/glam-template-pink-debut.mp4");
    EXPECT_EQ(before.poster(content), "assets/images/glam-template-pink-debut.jpg");
    EXPECT_EQ(main(0).title(content), "NEW DEBUT");
    EXPECT_FALSE(before.external());
    // Equality does not look at the shown content: the two now give different titles and clips and
    // still compare equal.
    EXPECT_EQ(before, main(0));
}

TEST_F(FilmTemplates, ThePlanCarriesTheTemplateInItsStyleClipAndLookbook) {
    // The keywords are trimmed at both ends, and the lookbook id is the clip's file name without
    // its ending.
    EXPECT_EQ(main(1).plan(content, "  neon night \n"), *parseJson(R"({"templateId": "magazine-v1",
        "templateVersion": 1, "seconds": 8, "field": "acting", "keywords": "neon night",
        "lookbookId": "template-my-arrival", "referenceVideoAsset": "assets/clips/template-my-arrival.mp4",
        "referencePosterAsset": "assets/clips/template-my-arrival.jpg", "lookbookTitle": "MY ARRIVAL",
        "lookbookScene": "cover", "filmTemplate": "fresh-pop"})"));
    const std::pair<const char*, const char*> styles[]{
        {"cover-star", "magazine"},   {"my-arrival", "fresh-pop"},     {"metal-icon", "metal"},
        {"y2k-magazine", "magazine"}, {"street_lookbook", "magazine"}, {"star-corvel-cover", "magazine"}};
    for (const auto& [id, style] : styles)
        EXPECT_EQ(textAt(filmTemplateById(id)->plan(content, "  "), "filmTemplate"), style) << id;
    EXPECT_EQ(textAt(main(0).plan(content, " \t "), "keywords"), "");
}

TEST(FilmTemplateLookbook, TheClipNamesTheLookbookWhenItIsAPlainName) {
    // Takes the last part of the path and drops one .mp4 ending in either case. If the rest is
    // empty or still holds a dot or a space, the given id is used: a.mp4.mp4 becomes a.mp4, which
    // has a dot, so the result is "id".
    const std::pair<const char*, const char*> cases[]{
        {"assets/images/glam-template-pink-debut.mp4", "glam-template-pink-debut"},
        {"https://h.example/v1/content/media/00000000-0000-4000-8000-000000000001",
         "00000000-0000-4000-8000-000000000001"},
        {"https://h.example/films/Clip.MP4", "Clip"},
        {"assets/clips/my.clip.mp4", "id"},
        {"assets/clips/my clip.mp4", "id"},
        {"https://h.example/", "id"},
        {"", "id"},
        {"assets/clips/a.mp4.mp4", "id"}};
    for (const auto& [clip, lookbook] : cases)
        EXPECT_EQ(lookbookIdFor(clip, "id"), lookbook) << clip;
}

TEST(FilmGateSize, CardsGrowWithTheTextAndStayWithinTheScreen) {
    EXPECT_EQ(filmGateSize(1, 1920).width(), 160);
    EXPECT_NEAR(filmGateSize(2, 1920).width(), 320, 1e-9);
    // The doubled text would ask for 320, but the narrow screen holds the card at its base width
    // of 160.
    EXPECT_EQ(filmGateSize(2, 150).width(), 160);
    EXPECT_EQ(filmGateSize(1, 300).width(), 160);
    EXPECT_NEAR(filmGateMetaHeight(1), 3 * 27.17 + 36 + 10 + 36, 1e-9);
    // With a meta height of 163.51 this gives (200 + 163.51) * 1.06 + 8 = 393.3206.
    EXPECT_NEAR(filmGateSize(1, 1920).height(), (200 + filmGateMetaHeight(1)) * 1.06 + 8, 1e-9);
}

} // namespace
} // namespace sv::test
