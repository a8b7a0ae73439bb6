#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sv::sandbox {

using Json = nlohmann::ordered_json;
using Millis = std::chrono::milliseconds;

/// 32 random lower-case hexadecimal digits, the form of every id that the service hands out.
std::string randomId();
bool isId(std::string_view text);
std::string sha256Hex(std::string_view bytes);
/// "2026-12-22T09:47:00.000Z" for a time since the epoch.
std::string isoTime(Millis time);

std::optional<std::string> readFile(const std::filesystem::path& path);
/// Replaces the file in one step; only its owner may read it.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace sv::sandbox
