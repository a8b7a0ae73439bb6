/*
 * Tests the size before the boxes, so an absent or oversized film is never parsed.
 */
#include "film/archive/complete_film.h"

#include "base/media/whole_media.h"

#include <QFileInfo>

namespace sv::film {

bool isCompleteFilm(const QString& path) {
    const qint64 length = QFileInfo(path).size();
    return length >= 32 && length <= largestFilm && isWholeFilm(path);
}

} // namespace sv::film
