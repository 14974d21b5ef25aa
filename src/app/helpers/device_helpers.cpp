/*
 * Answers questions about folders, on the file system directly or, for Android's external files,
 * through calls on platform objects.
 */
#include "app/helpers/device_helpers.h"

#include <filesystem>

namespace rivelane {
namespace {

namespace fs = std::filesystem;

// The error code keeps a missing or unreadable path from throwing: it simply counts as no folder.
bool IsFolder(const std::string& path) {
  std::error_code unreadable;
  // The system would read such a path only up to its NUL.
  return path.find('\0') == std::string::npos && fs::is_directory(path, unreadable);
}

}  // namespace

bool IsDirectoryExists(const std::string& root, const std::string& folder) {
  // The caller supplies the separator: "/data" and "maps" would look for "/datamaps".
  return IsFolder(root + folder);
}

std::vector<std::string> GetDirectorys(const std::string& root) {
  std::vector<std::string> names;
  // Iterating over a missing folder would throw, so that case leaves early with an empty list.
  if (!IsFolder(root)) return names;
  for (const fs::path& entry : fs::directory_iterator(root)) {
    // The test needs the full path, but only its last part is returned.
    if (IsFolder(entry)) names.push_back(entry.filename());
  }
  return names;
}

std::string GetAndroidExternalFilesDir(const Shared<PlatformObject>& player,
                                       Shared<PlatformObject> context) {
  // The player is used only when no context was given.
  if (!context) context = player->Get("currentActivity").As<Shared<PlatformObject>>();
  // A null type asks Android for the top folder, not one for a kind of media.
  const auto folder = context->Call<Shared<PlatformObject>>("getExternalFilesDir", nullptr);
  return folder->Call<std::string>("getAbsolutePath");
}

}  // namespace rivelane
