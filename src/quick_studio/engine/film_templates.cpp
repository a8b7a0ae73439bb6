#include "quick_studio/engine/film_templates.h"

namespace sv {

const QList<FilmTemplateChoice>& quickFilmTemplates() {
    static const QList<FilmTemplateChoice> templates{
        {"cover-star", "PINK DEBUT", "magazine", "assets/images/glam-template-pink-debut.jpg",
         "assets/images/glam-template-pink-debut.mp4"},
        {"my-arrival", "MY ARRIVAL", "pop", "assets/clips/template-my-arrival.jpg",
         "assets/clips/template-my-arrival.mp4"},
        {"metal-icon", "STREET ICON", "metal", "assets/lookbook_20261025/street_icon.jpg",
         "assets/lookbook_20261025/street_icon.mp4"}};
    return templates;
}

} // namespace sv
