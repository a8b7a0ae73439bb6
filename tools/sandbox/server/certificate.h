#pragma once

#include <filesystem>

namespace sv::sandbox {

struct Certificate {
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
};

/// The folder's self-signed certificate for 127.0.0.1, made when there is none yet.
Certificate certificateIn(const std::filesystem::path& folder);

} // namespace sv::sandbox
