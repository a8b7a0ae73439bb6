#pragma once

#include <QList>
#include <QString>

namespace sv {

/// One of the three main film templates, by which a picture of the quick studio becomes a film.
struct FilmTemplateChoice {
    QString id;
    QString title;
    /// The quick studio's name of its style: "magazine", "pop" or "metal".
    QString style;
    QString poster;
    /// The packaged clip; its published copy, when there is one, takes its place.
    QString preview;
};

const QList<FilmTemplateChoice>& quickFilmTemplates();

} // namespace sv
