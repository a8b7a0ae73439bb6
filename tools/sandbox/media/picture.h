#pragma once

#include <QSize>

#include <string>

namespace sv::sandbox {

struct PictureInfo {
    /// Empty when the bytes are no picture.
    std::string mime;
    QSize size;
};

/// Reads the header only.
PictureInfo probePicture(const std::string& bytes);

/// Stands in for generation: the picture under stage light with sparkles, marked SANDBOX. The same
/// arguments give the same bytes; each `variant` has its own light. Bytes that are no picture are
/// replaced by `samplePicture`.
std::string treatPicture(const std::string& bytes, int variant = 0, const char* format = "png");

/// A drawn portrait, for where there is no upload to start from.
std::string samplePicture(QSize size = {480, 640}, const char* format = "png");

} // namespace sv::sandbox
