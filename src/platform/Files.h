#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Nothing when the file cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Writes a file that only its owner may read, so that a kill or a power cut leaves the old or the new content.
bool replaceFile(const std::filesystem::path& file, std::string_view content);

} // namespace platform
