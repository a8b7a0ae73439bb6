/*
 * Works out the media reference anew on each read, from the published content found through the
 * QML engine, and passes that content's changes on as its own.
 */
#include "ui/pictures/film_studio_art.h"

#include "cloud/catalogs/film_studio_content.h"
#include "cloud/content/published_content.h"
#include "ui/qml_engine.h"

namespace sv {

void FilmStudioArt::classBegin() {
    content_ = &servicesOf(*qmlEngine(this)).get<PublishedContent>();
    connect(content_, &PublishedContent::changed, this, &FilmStudioArt::changed);
}

QString FilmStudioArt::reference() const {
    return filmStudioMedia(*content_, entry_, field_, fallback_, "image");
}

} // namespace sv
