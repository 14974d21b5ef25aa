#include "base/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/scope_exit.h"
#include "base/strings.h"

namespace rivelane {
namespace {

namespace fs = std::filesystem;

// One for the whole folder, so that what a killed writer leaves goes with the next write there.
constexpr std::string_view kDraftName = ".rivelane-draft";

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int code = errno) {
  throw Error(fmt::format("cannot {} {}: {}", action, path.string(),
                          std::generic_category().message(code)));
}

bool WriteAll(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (file < 0) Fail("read", path);
  const ScopeExit closing([file] { close(file); });

  std::string content;
  std::array<char, 1 << 16> block;
  while (const ssize_t count = read(file, block.data(), block.size())) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) content.append(block.data(), count);
  }
  return content;
}

void ReplaceFile(const fs::path& path, std::string_view content) {
  const fs::path folder = fs::absolute(path).parent_path();
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) Fail("create", folder, error.value());

  // Writers take turns, in this process or another. Not every file system can lock or flush a
  // folder, and the write is good without either, so their failures are not the caller's.
  const int turn = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (turn < 0) Fail("write", path);
  const ScopeExit ending_turn([turn] {
    flock(turn, LOCK_UN);  // Closing is not enough if a child process has inherited it.
    close(turn);
  });
  while (flock(turn, LOCK_EX) != 0 && errno == EINTR) {
  }

  const fs::path draft = folder / kDraftName;
  unlink(draft.c_str());
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) Fail("write", path);
  const ScopeExit closing([file] { close(file); });

  if (!WriteAll(file, content) || fsync(file) != 0 || rename(draft.c_str(), path.c_str()) != 0) {
    const int code = errno;
    unlink(draft.c_str());
    Fail("write", path, code);
  }
  fsync(turn);  // Makes the rename survive a power cut.
}

bool StaysInside(std::string_view path) {
  using namespace std::string_view_literals;
  if (path.find_first_of("\\\0"sv) != std::string_view::npos) return false;
  return std::ranges::none_of(Split(path, "/"), [](std::string_view name) {
    return name.empty() || name == "." || name == "..";
  });
}

}  // namespace rivelane
