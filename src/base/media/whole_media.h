#pragma once

#include <QByteArray>
#include <QString>

namespace sv {

// The acceptance rule of every downloaded picture and film: bytes take their final name only when they are
// whole, and a file found under a final name is used only when it still is. Each blocks: call it through
// `inBackground`.

/// A PNG, JPEG or WebP whose structure runs to its end (the PNG's last chunk, the JPEG's end marker after its
/// last scan, the WebP's declared size) and that decodes. Also the rule of a photo that the member brings.
bool isWholePicture(const QByteArray& bytes);
bool isWholePicture(const QString& path);

/// Top-level boxes, at most 4096, that fill the file exactly: a file type first, a movie and media data among
/// them. Reads only the boxes' headers.
bool isWholeFilm(const QString& path);

/// "video" for a name that ends in ".mp4", else "image": the kind of a file that is named after it.
QString mediaKindByName(const QString& path);

/// `kind` is "image" or "video"; with any other, either passes.
bool isWholeMedia(const QString& path, const QString& kind = {});

/// Whether the file under a final name may be used: only when it is whole. Whatever else stands there is
/// removed, so that it is fetched again.
bool keepIfWhole(const QString& path, const QString& kind = {});

} // namespace sv
