/*
 * Shows a strip of built-in films as tiles and opens the player on the one chosen. The shipped
 * records stay untouched in the model, and each change of the published content derives the tiles
 * from them again.
 */
#include "ui/lookbook/film_strip_model.h"

#include "cloud/content/published_content.h"
#include "ui/lookbook/film_sections.h"
#include "ui/lookbook/lookbook_detail_model.h"

namespace sv {

// A route without films falls back to the lookbook section.
FilmStripModel::FilmStripModel(ScreenContext context, LookbookFilmStripRoute route)
    : ScreenModel(std::move(context)), films_(route.films.value_or(glamLookbookFilms())) {}

void FilmStripModel::start() {
    follow(service<PublishedContent>(), &PublishedContent::changed, [this] { refresh(); });
    refresh();
}

void FilmStripModel::refresh() {
    QList<QVariantMap> rows;
    for (const ArchiveMedia& builtIn : films_) {
        // Taken from the shipped record each time, so one published state never builds on an
        // earlier one.
        const ArchiveMedia film = builtIn.snapshot(service<PublishedContent>());
        rows.append({{"key", film.id}, {"title", film.title}, {"poster", film.poster}});
    }
    tiles_.setRows(rows);
}

// Tiles and `films_` have the same order and length because `refresh` skips no film, so a tile's
// index fits both. The shipped record is passed on, as `openGlamFilm` takes its own snapshot.
void FilmStripModel::openFilm(int index) {
    openGlamFilm(*this, films_.value(index));
}

} // namespace sv
