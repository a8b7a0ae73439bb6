/*
 * Offers the main templates as cards and opens the chosen one. The text scale is read once in
 * start and feeds both sizes, while the cards are built from the published content at each read
 * and announced again when it changes.
 */
#include "film/templates/film_template_strip_model.h"

#include "cloud/content/published_content.h"
#include "creation/gate_title/gate_title.h"
#include "film/templates/film_gate_size.h"
#include "film/templates/film_template.h"

namespace sv {

void FilmTemplateStripModel::start() {
    textScale_ = gateContextOf(*this).textScale;
    follow(service<PublishedContent>(), &PublishedContent::changed);
}

QVariantList FilmTemplateStripModel::cards() const {
    const auto& content = service<PublishedContent>();
    QVariantList cards;
    for (const FilmTemplate& film : mainFilmTemplates()) {
        const FilmTemplate::Frozen look = film.look(content);
        cards.append(QVariantMap{{"id", film.id()}, {"title", look.title}, {"poster", look.poster}});
    }
    return cards;
}

QSizeF FilmTemplateStripModel::cardSize(double screenWidth) const {
    return filmGateSize(textScale_, screenWidth);
}

double FilmTemplateStripModel::metaHeight() const {
    return filmGateMetaHeight(textScale_);
}

void FilmTemplateStripModel::openCard(const QString& id) {
    const auto film = filmTemplateById(id);
    // An id in neither list opens nothing. External templates would be found too, though no card
    // shows them.
    if (film)
        open(FilmTemplateRoute{.templateId = id, .look = film->look(service<PublishedContent>())});
}

} // namespace sv
