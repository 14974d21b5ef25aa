/*
 * Searches the system's font folders, with their subfolders, for a file name and returns the
 * content of the first match. The order of FontFolders therefore decides which of two files with
 * the same name is used.
 */
#include "engine/text/installed_fonts.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "base/files.h"
#include "base/strings.h"

namespace rivelane {
namespace {

namespace fs = std::filesystem;

// The user's own first, as the XDG base directories have it.
std::vector<fs::path> FontFolders() {
  // A variable that is set but empty counts as unset.
  const auto variable = [](const char* name, std::string fallback) {
    const char* const value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : std::move(fallback);
  };
  const std::string data_folders =
      fmt::format("{}:{}:/usr/local/share:/usr/share",
                  variable("XDG_DATA_HOME", variable("HOME", "") + "/.local/share"),
                  variable("XDG_DATA_DIRS", ""));

  std::vector<fs::path> folders;
  for (const std::string_view folder : Split(data_folders, ":")) {
    // Drops relative paths, and the empty piece that an unset XDG_DATA_DIRS leaves between two
    // colons.
    if (folder.starts_with('/')) folders.push_back(fs::path(folder) / "fonts");
  }
  return folders;
}

}  // namespace

std::optional<std::string> ReadInstalledFont(const std::string& file_name) {
  for (const fs::path& folder : FontFolders()) {
    std::error_code unreadable;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied,
                                           unreadable);
    // A folder that cannot be opened gives the end at once, and a failed step leads there too, so
    // the search moves on to the next folder.
    for (; entry != end(entry); entry.increment(unreadable)) {
      if (entry->path().filename() == file_name) return ReadFile(entry->path());
    }
  }
  return std::nullopt;
}

}  // namespace rivelane
