/*
 * Opens the detail screen for a built-in film and, on that screen, embeds a playlist of the films
 * that can be played. The opener fixes the published state of the film and its neighbours in the
 * route; the model works from that route alone.
 */
#include "ui/lookbook/lookbook_detail_model.h"

#include "cloud/content/published_content.h"
#include "routes/video_routes.h"
#include "ui/lookbook/film_sections.h"

namespace sv {

void openGlamFilm(ScreenModel& screen, const ArchiveMedia& film) {
    const auto& content = screen.service<PublishedContent>();
    // The gallery is the screen that lies beneath, so that choice only closes the player.
    LookbookDetailRoute route{.film = film.snapshot(content), .films = {}, .onGallery = [] {}};
    // The neighbours include the film itself, which `start` must find in this list to call it
    // available.
    for (const ArchiveMedia& other : filmsBeside(film.id))
        route.films.append(other.snapshot(content));
    screen.open(std::move(route));
}

void LookbookDetailModel::start() {
    QList<ArchiveMedia> playable = route_.films;
    playable.removeIf([](const ArchiveMedia& film) { return film.hidden || film.video.isEmpty(); });
    // Searched after the filter, so the position fits the playlist: with A hidden, opening C of A,
    // B, C starts at index 1 of B, C.
    const auto first = std::ranges::find(playable, route_.film.id, &ArchiveMedia::id);
    // Set before the member check, so a guest also learns whether the film can be played.
    available_ = first != playable.end();
    if (!available_ || !isMember())
        return;

    VideoPlaylistRoute list{
        .items = {}, .initialIndex = int(first - playable.begin()), .onGallery = route_.onGallery};
    for (const ArchiveMedia& film : playable)
        list.items.append({film.id, film.title, film.video, film.poster});
    // The lambda keeps its own copy of the filtered list, because the player's index counts only
    // playable films.
    if (route_.onCreate)
        list.onCreateIndex = [playable, create = route_.onCreate](int index) { create(playable[index]); };
    playlist_ = embed(std::move(list));
}

} // namespace sv
