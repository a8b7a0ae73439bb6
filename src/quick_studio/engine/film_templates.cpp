/*
 * Builds the quick studio's choices from the main film templates on the first call and hands out
 * that same list by reference afterwards.
 */
#include "quick_studio/engine/film_templates.h"

#include "film/templates/film_template.h"

namespace sv {

const QList<FilmTemplateChoice>& quickFilmTemplates() {
    static const QList<FilmTemplateChoice> templates = [] {
        QList<FilmTemplateChoice> choices;
        for (const FilmTemplate& film : mainFilmTemplates()) {
            // The studio's own style names, which its stored projects keep.
            const QString style = filmTemplateStyle(film.id());
            // Only "fresh-pop" is renamed, to "pop"; other styles pass through unchanged.
            choices.push_back({film.id(), film.fallbackTitle(), style == "fresh-pop" ? QString("pop") : style,
                               film.originalPoster(), film.originalPreview()});
        }
        return choices;
    }();
    return templates;
}

} // namespace sv
