/*
 * Checks the film lookbook against content published by the sandbox. The fixture connects the
 * app's services to the sandbox and opens the sandbox's own member, so hiding an entry there
 * reaches the app as published content does. The tests read the player's title and place, or the
 * cards of a block, before and after such a change.
 */
#include "cloud/clips/glam_video_pack.h"
#include "cloud/content/asset_index.h"
#include "cloud/content/published_content.h"
#include "sandbox/world/content.h"
#include "support/basics/sandbox_fixture.h"
#include "support/screens/screen_test.h"
#include "ui/lookbook/film_sections.h"
#include "ui/lookbook/lookbook_detail_model.h"
#include "ui/lookbook/media_lookbook_model.h"
#include "ui/video/playlist/video_playlist_model.h"

namespace sv::test {
namespace {

class Lookbook : public ScreenTest {
protected:
    Lookbook() {
        connectToSandbox(*services, sandbox);
        openAccount(sandbox.memberId());
    }

    // Publishes the hidden mark on the sandbox's side and then reloads. Without the reload the app
    // would go on with the content it has already read.
    void hide(const std::string& entry) {
        sandbox.with([&](sandbox::World& world) {
            publishContent(world, {{"items", {{entry, {{"hidden", true}}}}}});
        });
        await(services->get<PublishedContent>().reload());
    }
    /// The title and place of the player that opens; empty when the film is not available.
    QString opened(const QString& id) {
        openGlamFilm(*navigator().top(), {.id = id});
        // The player is reached through the page's property. When that holds no playlist, both
        // steps give null and the result is an empty text.
        const auto* page = navigator().top()->property("playlist").value<ScreenModel*>();
        const auto* player = dynamic_cast<const VideoPlaylistModel*>(page);
        const QString shown = player ? player->title() + " " + player->placeText() : QString();
        navigator().back();
        return shown;
    }

    TestSandbox sandbox;
};

// Keeps the film list in step with what is delivered: a film added without its poster or its clip
// fails here by name.
TEST_F(Lookbook, EveryFilmHasItsPosterAndItsClipInThePack) {
    for (const FilmSection& section : glamFilmSections()) {
        for (const ArchiveMedia& film : section.films) {
            EXPECT_TRUE(services->get<AssetIndex>().find(film.poster)) << film.poster.toStdString();
            EXPECT_TRUE(services->get<GlamVideoPack>().handles(film.video)) << film.video.toStdString();
        }
    }
}

TEST_F(Lookbook, AFilmOpensAmongTheVisibleOnesOfItsSection) {
    EXPECT_EQ(opened("film-vocal"), "VOCAL 2/3");
    EXPECT_EQ(opened("film-unknown"), "");
    EXPECT_EQ(opened("film-street-skate"), "STREET SKATE 2/20");
    // The hidden film stood just before this one, so place and total both drop by one, from 2/20
    // to 1/19.
    hide("lookbook.film-skate-park-night");
    EXPECT_EQ(opened("film-street-skate"), "STREET SKATE 1/19");
    EXPECT_EQ(opened("film-skate-park-night"), "");
}

TEST_F(Lookbook, TheBlockShowsItsPlacementUntilThatIsHidden) {
    QString created;
    const auto block = open<MediaLookbookModel>(
        MediaLookbookRoute{"SHOOT", [&](const ArchiveMedia& film) { created = film.title; }});
    // The block shows a single placed card, while its gallery label counts 3 films.
    ASSERT_EQ(block->cards()->rowCount(), 1);
    EXPECT_EQ(block->cards()->rows().first()["length"], "12s");
    EXPECT_EQ(block->property("galleryLabel"), "전체 갤러리 · 3 FILMS");
    block->create(0);
    EXPECT_EQ(created, "STREET ICON");
    // The open block must follow the reload and lose its card without being opened again.
    hide("template.metal-icon");
    EXPECT_EQ(block->cards()->rowCount(), 0);
}

} // namespace
} // namespace sv::test
