// A claim on a folder that one process at a time can hold, so that two programs never share what
// they store. The system lets it go when the process ends, however it ends.
#pragma once

#include <filesystem>
#include <optional>

namespace rivelane {

class FolderLock {
 public:
  // Makes the folder if it is missing. Nothing if another process holds it; throws if the folder
  // cannot be made, or if its lock file is a link or no regular file.
  static std::optional<FolderLock> Take(const std::filesystem::path& folder);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int file) : file_(file) {}

  int file_;  // -1 where the file system cannot lock, and once moved from.
};

}  // namespace rivelane
