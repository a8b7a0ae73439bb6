#pragma once

#include "scenes/shot.h"

#include <QJsonObject>

namespace sv::artwork {

/// Paints the entry into `file`, in the format that its extension names.
std::optional<Face> writeStandIn(const Entry& entry, const QString& file);
/// Brings an MP4 file to an exact size with a `free` box, which players skip.
QByteArray padded(const QByteArray& mp4, qsizetype size);
/// A file's record in the asset index: size and digest, and for media the dimensions and duration.
QJsonObject measure(const QString& file);

} // namespace sv::artwork
