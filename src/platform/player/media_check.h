#pragma once

#include <QString>

namespace sv {

/// Refuses what a decoder would accept but cannot play through: a picture, and an MP4 file that was cut
/// short. Blocks; throws `FileError` or `FormatError`.
void checkMediaFile(const QString& path);

} // namespace sv
