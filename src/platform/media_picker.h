#pragma once

#include "base/async/task.h"

#include <QStringList>

#include <chrono>
#include <optional>

namespace sv {

struct Platform;

/// A limit of 0 means none.
struct ImageLimits {
    int maxWidth = 0;
    int maxHeight = 0;
    /// Of the JPEG that a scaled picture becomes, 1 to 100.
    int quality = 95;
};

/// Asks for a photo; nothing when the member cancels. A file that fits the limits, or is no picture at all,
/// comes back untouched for the caller to judge. A larger one comes back as a scaled, upright copy in the
/// platform's temporary folder, which a screen's is its own. Throws `FormatError` for a picture too large or
/// too damaged to scale.
Task<std::optional<QString>> pickImage(Platform platform, ImageLimits limits = {});
Task<QStringList> pickImages(Platform platform, ImageLimits limits = {});

Task<std::optional<QString>> pickVideo(Platform platform);
/// Records a video of at most `longest` with the camera; nothing when the member cancels. Throws `StateError`
/// where the machine has no camera to record with, as on the desktop.
Task<std::optional<QString>> recordVideo(Platform platform, std::chrono::seconds longest);

} // namespace sv
