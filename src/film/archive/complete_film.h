#pragma once

#include <QString>

namespace sv::film {

inline constexpr qint64 largestFilm = 100 * 1024 * 1024;

/// Whether the file is a whole MP4 film: 32 bytes to 100 MiB, filled exactly by at most 4096 top-level boxes,
/// the first "ftyp", with "moov" and "mdat" among them. Reads only the boxes' headers; blocking.
bool isCompleteFilm(const QString& path);

} // namespace sv::film
