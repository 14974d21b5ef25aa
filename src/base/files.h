// Whole files: reading them, replacing them safely, and keeping a path inside its folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rivelane {

// Nothing if there is no such file. Throws if there is one that cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes `content` beside the file, flushes it to disk and renames it into place, so that a kill
// or a full disk leaves the old file whole. Missing folders are made; the file is readable by its
// owner alone. Everything that Rivelane stores goes through here. Throws on failure.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

// Whether `path` is names separated by "/" that can lead nowhere but down from a folder.
bool StaysInside(std::string_view path);

}  // namespace rivelane
