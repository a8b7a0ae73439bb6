/*
 * Serves the landing page's texts from published content, with a built-in text for each, and opens
 * the set page or the hero film. Nothing is cached here: each getter reads the content again, so
 * following its change signal is enough to keep the page current.
 */
#include "film/sets/film_studio_landing_model.h"

#include "cloud/catalogs/film_studio_content.h"
#include "cloud/content/published_content.h"

namespace sv {

void FilmStudioLandingModel::start() {
    // Unlike the set page, the landing does not reload: it follows what is published.
    follow(service<PublishedContent>(), &PublishedContent::changed);
}

QString FilmStudioLandingModel::heading() const {
    return filmStudioText(service<PublishedContent>(), "film.intro", "title",
                          translatable("YOUR LOOK. YOUR FILM."));
}

QString FilmStudioLandingModel::button() const {
    return filmStudioText(service<PublishedContent>(), "film.intro", "button",
                          translatable("영상 스타일 고르기"));
}

QString FilmStudioLandingModel::caption() const {
    return filmStudioText(service<PublishedContent>(), "film.hero", "title", translatable("MY MAKEUP STORY"));
}

// Asks for a valid published video and has no built-in clip to fall back on, unlike the texts.
bool FilmStudioLandingModel::hasHeroFilm() const {
    return validFilmStudioMedia(service<PublishedContent>().entry("film.hero"), "video", "video");
}

void FilmStudioLandingModel::enterStudio() {
    // The field and coach pass through unchecked; the set page judges the field itself.
    open(FilmStudioSetRoute{.field = route_.field, .coachId = route_.coachId}, {.theme = theme()});
}

void FilmStudioLandingModel::playHeroFilm() {
    const auto& content = service<PublishedContent>();
    const QString film = filmStudioMedia(content, "film.hero", "video", {}, "video");
    // Both clips are the same, so a retry on the video page loads this film again.
    open(FilmStudioVideoRoute{.firstClip = film,
                              .fallbackClip = film,
                              .title =
                                  filmStudioText(content, "film.hero", "title", translatable("MAKEUP FILM"))},
         {.theme = theme()});
}

} // namespace sv
