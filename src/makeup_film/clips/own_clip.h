#pragma once

#include "base/async/task.h"

#include <QString>

namespace sv {

class ScreenModel;

/// Of a member's own clip that the editor or a remake takes.
inline constexpr qint64 ownClipLimit = 12 * 1024 * 1024;

/// True for a name that ends in ".mp4" or ".mov", whatever its letter case.
bool isOwnClipName(const QString& path);

/// The length of a clip on disk, in seconds: the player's whole milliseconds divided by 1000. The probe
/// player is released whatever happens; its failures reach the caller.
Task<double> probeClipSeconds(const ScreenModel& screen, QString path);

} // namespace sv
