#pragma once

#include <QString>

#include <optional>

namespace sv {

/// Refuses what a decoder would accept but cannot play through: a picture, and an MP4 file that was cut
/// short. Blocks; throws `FileError` or `FormatError`.
void checkMediaFile(const QString& path);

/// Whether the first `available` bytes of `path` begin an MP4 file that holds its index ahead of its samples,
/// which can play while the rest arrives; nothing while they do not tell yet. Blocks.
std::optional<bool> indexComesFirst(const QString& path, qint64 available);

} // namespace sv
