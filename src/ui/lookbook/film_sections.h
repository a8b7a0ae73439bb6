#pragma once

#include "cloud/catalogs/archive_media.h"

namespace sv {

struct FilmSection {
    QString key;
    /// As they ship; `ArchiveMedia::snapshot` gives what is published for one.
    QList<ArchiveMedia> films;
};

/// "lookbook", "stage", "daily", "training" and "makeup".
const QList<FilmSection>& glamFilmSections();
const QList<ArchiveMedia>& glamLookbookFilms();

/// The films of the first section that holds `id`, or else those of "lookbook".
const QList<ArchiveMedia>& filmsBeside(const QString& id);

/// The section whose films a screen shows: the shoot page shows the studio's.
inline QString lookbookPlacement(const QString& section) {
    return section == "SHOOT" ? "STUDIO" : section;
}

/// "HOME", "EXPLORE" or "STUDIO" for a built-in archive film; else empty.
QString placementOfFilm(const QString& id);

} // namespace sv
