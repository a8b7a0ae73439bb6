/*
 * Presents the archive films of one placement as cards and leads from them to the gallery or to
 * creation. Each change of the published content rebuilds the film list, and the cards follow it
 * row for row, so a card's index also selects its film.
 */
#include "ui/lookbook/media_lookbook_model.h"

#include "cloud/content/published_content.h"
#include "ui/lookbook/film_sections.h"

namespace sv {

// The section is mapped first, so "SHOOT" shows the films placed under "STUDIO".
MediaLookbookModel::MediaLookbookModel(ScreenContext context, MediaLookbookRoute route)
    : ScreenModel(std::move(context)),
      placement_(lookbookPlacement(route.section)),
      onCreate_(std::move(route.onCreate)) {}

void MediaLookbookModel::start() {
    follow(service<PublishedContent>(), &PublishedContent::changed, [this] { refresh(); });
    refresh();
}

void MediaLookbookModel::refresh() {
    // The label is made before the filter, so it counts the whole archive and not just the cards
    // shown.
    films_ = archiveMedia(service<PublishedContent>());
    // Fixed: the gallery label is shown as written in every language
    galleryLabel_ = QString("전체 갤러리 · %1 FILMS").arg(films_.size());
    // Uploads stay in every placement. Another film stays only if its own placement matches: under
    // "STUDIO" that keeps "template-metal-icon" and drops "template-cover-star".
    films_.removeIf([this](const ArchiveMedia& film) {
        return !film.id.startsWith("upload-") && placementOfFilm(film.id) != placement_;
    });

    QList<QVariantMap> rows;
    for (const ArchiveMedia& film : films_) {
        // The length is rounded to whole seconds: 12.25 reads "12s".
        rows.append({{"key", film.id},
                     {"title", film.title},
                     {"poster", film.poster},
                     {"length", QString("%1s").arg(qRound64(film.seconds))}});
    }
    cards_.setRows(rows);
    emit changed();
}

void MediaLookbookModel::openGallery() {
    open(MediaArchiveRoute{.onCreate = onCreate_});
}

// An index outside the list yields a default-constructed film rather than a failed access.
void MediaLookbookModel::preview(int index) {
    const ArchiveMedia film = films_.value(index);
    open(MediaArchiveRoute{.onCreate = onCreate_, .initialVideoId = film.id, .initialMedia = film});
}

// Without a callback in the route this does nothing.
void MediaLookbookModel::create(int index) {
    if (onCreate_)
        onCreate_(films_.value(index));
}

} // namespace sv
