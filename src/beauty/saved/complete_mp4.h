#pragma once

#include <QByteArrayView>

namespace sv {

/// Whether the boxes fill `bytes` exactly and hold a file type, media data and a video track.
/// Reads box headers only.
bool completeMp4(QByteArrayView bytes);

} // namespace sv
