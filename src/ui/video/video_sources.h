#pragma once

#include "platform/player/video_player.h"

namespace sv {

class ScreenModel;
struct Folders;

/// The path that a file URI names; any other source as it is.
QString withoutFileScheme(const QString& source);

/// An address, a file URI, an absolute path or a packaged clip. Of a clip, the published copy comes first,
/// then the downloaded file, then the packaged asset.
VideoSource resolveVideoSource(const Services& services, const QString& source);
/// A new, uninitialised player for `resolveVideoSource`.
std::shared_ptr<VideoPlayer> corvelVideoController(const ScreenModel& screen, const QString& source);
/// The same for a packaged clip or a published address alone: it never opens another file.
std::shared_ptr<VideoPlayer> contentVideo(const ScreenModel& screen, const QString& path);
/// The same for a file.
std::shared_ptr<VideoPlayer> fileVideo(const ScreenModel& screen, const QString& path);

/// The film `name` of the folder "pc_video", among the packaged assets or else under the current directory.
/// Empty when there is none.
QString pcLocalVideoPath(const Folders& folders, const QString& name);

} // namespace sv
