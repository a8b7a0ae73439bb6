#pragma once

#include <QByteArray>
#include <QString>

/// Proves that a file is what a saved result says it is. All of these block.
namespace sv {

struct MediaData {
    QByteArray bytes;
    /// As the bytes declare it.
    QString mime;
};

/// A photo that really decodes or, with `video`, a complete MP4 film. Throws `FormatError`.
MediaData checkedMedia(QByteArray bytes, bool video);

/// The same for a file, which is not read when it is too large. Also throws `FileError`.
MediaData readMedia(const QString& path, bool video);

/// The quick test: a file of a size that `readMedia` accepts.
bool isMediaPresent(const QString& path, bool video);

} // namespace sv
