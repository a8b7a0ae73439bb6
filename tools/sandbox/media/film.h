#pragma once

#include <string>

namespace sv::sandbox {

/// Stands in for a generated film: a playable H.264 MP4 that slowly closes in on the treated picture.
/// Needs the program ffmpeg.
std::string makeFilm(const std::string& picture, int seconds = 4);

} // namespace sv::sandbox
