#include "base/folder_lock.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"

namespace rivelane {
namespace {

namespace fs = std::filesystem;

// Empty: only its lock counts.
constexpr std::string_view kLockName = ".lock";

[[noreturn]] void RefuseToLock(const fs::path& path, std::string_view why) {
  throw Error(fmt::format("cannot lock {}: {}", path.string(), why));
}

[[noreturn]] void FailToLock(std::string_view action, const fs::path& path, int code) {
  throw Error(fmt::format("cannot {} {}: {}", action, path.string(),
                          std::generic_category().message(code)));
}

// The lock's file, opened for reading, which is all that a lock needs. A link is not followed, so
// that a dangling one makes nothing outside the folder, and a pipe is not waited for.
int OpenLockFile(const fs::path& path) {
  // Not inherited by the programs that scripts start, which would keep it after this one ends.
  const int file =
      open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (file < 0 && errno == ELOOP) RefuseToLock(path, "it is a link");
  if (file < 0 && errno == EISDIR) RefuseToLock(path, "it is not a regular file");
  if (file < 0) FailToLock("open", path, errno);
  struct stat facts {};
  if (fstat(file, &facts) != 0 || !S_ISREG(facts.st_mode)) {
    close(file);
    RefuseToLock(path, "it is not a regular file");
  }
  return file;
}

}  // namespace

std::optional<FolderLock> FolderLock::Take(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) FailToLock("create", folder, error.value());

  const fs::path path = folder / kLockName;
  const int file = OpenLockFile(path);
  int result = 0;
  while ((result = flock(file, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (result == 0) return FolderLock(file);

  const int code = errno;
  close(file);
  if (code == EWOULDBLOCK) return std::nullopt;
  // A file system that cannot lock says nothing of other programs; it must not stop this one.
  if (code == ENOLCK || code == EOPNOTSUPP || code == EINVAL) return FolderLock(-1);
  FailToLock("lock", path, code);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : file_(std::exchange(other.file_, -1)) {}

FolderLock::~FolderLock() {
  if (file_ >= 0) close(file_);
}

}  // namespace rivelane
