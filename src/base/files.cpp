/*
 * Reads whole files and replaces them by way of drafts: the content goes to a new file in the
 * target's folder, is flushed, gets a name if it has none and is renamed over the target.
 * ReplaceFile and OwnFolder::Replace share that path in WriteIn, and both ways of reading end in
 * ReadOpened. The OwnFolder methods that take a name first walk to its parent with OpenParent,
 * starting at the descriptor held open, and then act on the last part relative to that parent.
 * System failures turn into an Error by way of errno, so no other call may come between a failure
 * and its check.
 */
#include "base/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <random>
#include <system_error>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/scope_exit.h"
#include "base/strings.h"

namespace rivelane {
namespace {

namespace fs = std::filesystem;

// RemoveDraftsIn knows a draft by this prefix alone, so drafts left under another prefix would
// stay for good.
constexpr std::string_view kDraftPrefix = ".rivelane-draft-";
constexpr int kDraftNameTries = 16;

// The default for `code` is evaluated at the call, before the formatting here can change errno.
// Pass a code where the failure came as an std::error_code.
[[noreturn]] void Fail(std::string_view action, const fs::path& path, int code = errno) {
  throw Error(fmt::format("cannot {} {}: {}", action, path.string(),
                          std::generic_category().message(code)));
}

[[noreturn]] void Refuse(std::string_view action, const fs::path& path, std::string_view why) {
  throw Error(fmt::format("cannot {} {}: {}", action, path.string(), why));
}

// Owns an open file or folder.
class Descriptor {
 public:
  explicit Descriptor(int file = -1) : file_(file) {}
  ~Descriptor() {
    if (file_ >= 0) close(file_);
  }
  Descriptor(Descriptor&& other) noexcept : file_(std::exchange(other.file_, -1)) {}
  // The swap leaves the old descriptor in `other`, whose destructor closes it.
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(file_, other.file_);
    return *this;
  }

  int Get() const { return file_; }
  int Release() { return std::exchange(file_, -1); }
  explicit operator bool() const { return file_ >= 0; }

 private:
  int file_;
};

// One write may take only a part of the content, so the rest is offered again, also after a
// signal. On failure errno is left for the caller.
bool WriteAll(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

// `file` has been opened without waiting, so a pipe or a device is refused here before any read.
std::string ReadOpened(int file, const fs::path& shown, std::size_t max_bytes) {
  struct stat facts {};
  if (fstat(file, &facts) != 0) Fail("read", shown);
  if (!S_ISREG(facts.st_mode)) Refuse("read", shown, "it is not a regular file");
  const auto too_large = [&] {
    Refuse("read", shown, fmt::format("it holds more than {} bytes", max_bytes));
  };
  // Checked before the reserve, so that a huge file costs no memory. A file of exactly `max_bytes`
  // is accepted.
  if (static_cast<std::uintmax_t>(facts.st_size) > max_bytes) too_large();

  std::string content;
  content.reserve(facts.st_size);
  std::array<char, 1 << 16> block;
  // A count of 0 is the end of the file. A count of -1 enters the body too, where an interrupted
  // read is simply tried again.
  while (const ssize_t count = read(file, block.data(), block.size())) {
    if (count < 0 && errno != EINTR) Fail("read", shown);
    if (count > 0) content.append(block.data(), count);
    if (content.size() > max_bytes) too_large();  // It has grown since.
  }
  return content;
}

std::string DraftName() {
  // One generator per thread needs no lock. Names may still collide, which the callers handle by
  // trying another.
  thread_local std::mt19937_64 random{std::random_device()()};
  return fmt::format("{}{:016x}", kDraftPrefix, random());
}

// A draft of one write in `folder`. Where the file system can, it has no name until it is whole,
// so that a write that is killed leaves nothing behind.
class Draft {
 public:
  Draft(int folder, const fs::path& shown, bool unnamed) : folder_(folder), shown_(shown) {
    if (unnamed) {
      // An unnamed file vanishes when its descriptor closes. Any failure here, such as a file
      // system without O_TMPFILE, leaves file_ empty and falls back to a named draft.
      file_ = Descriptor(openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR));
    }
    if (!file_) Create();
  }
  ~Draft() {
    // name_ is still set only if the draft was never moved into place, as when a write failed and
    // an exception is passing through.
    if (!name_.empty()) unlinkat(folder_, name_.c_str(), 0);
  }
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;

  int File() const { return file_.Get(); }

  // Gives an unnamed draft a name that nothing else has. False if it cannot have one: linking it
  // needs /proc.
  bool Name() {
    if (!name_.empty()) return true;
    // The link in /proc leads to the open file, and AT_SYMLINK_FOLLOW makes linkat name that file
    // and not the link.
    const std::string self = fmt::format("/proc/self/fd/{}", file_.Get());
    for (int tries = 0; tries < kDraftNameTries; ++tries) {
      std::string name = DraftName();
      if (linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        name_ = std::move(name);
        return true;
      }
      // Only a taken name is worth another try. Any other error sends WriteIn to its second round.
      if (errno != EEXIST) return false;
    }
    Fail("write", shown_);
  }

  // Within the folder, or by the path that leads to it if there is one.
  void MoveOver(const std::string& target, const fs::path* folder_path) {
    const int result = folder_path
                           ? rename((*folder_path / name_).c_str(), (*folder_path / target).c_str())
                           : renameat(folder_, name_.c_str(), folder_, target.c_str());
    if (result != 0) Fail("write", shown_);
    // The draft's name is gone after the rename, so the destructor must have nothing to unlink.
    name_.clear();
  }

 private:
  // A new file of a name that nothing else has.
  void Create() {
    for (int tries = 0; tries < kDraftNameTries; ++tries) {
      std::string name = DraftName();
      // O_EXCL makes the call fail if the name exists, even as a link, so a draft never opens a
      // file that was there before.
      file_ = Descriptor(openat(folder_, name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                S_IRUSR | S_IWUSR));
      if (file_) {
        name_ = std::move(name);
        return;
      }
      if (errno != EEXIST) break;
    }
    Fail("write", shown_);
  }

  // Borrowed, like shown_: the caller keeps both alive, and the folder open, for as long as the
  // draft lives.
  int folder_;
  const fs::path& shown_;
  Descriptor file_;
  std::string name_;  // Empty while the draft has none.
};

// Replaces the file `name` in the open `folder`, to which `folder_path` leads if it is given. An
// unnamed draft that cannot be named is written again under a name.
void WriteIn(int folder, const fs::path* folder_path, const std::string& name,
             std::string_view content, const fs::path& shown) {
  // The second round starts with a named draft, for which Name is true at once, so it either
  // returns or throws.
  for (const bool unnamed : {true, false}) {
    Draft draft(folder, shown, unnamed);
    // The flush has to come before the rename, or a power cut could leave the new name on content
    // that never reached the disk.
    if (!WriteAll(draft.File(), content) || fsync(draft.File()) != 0) Fail("write", shown);
    if (!draft.Name()) continue;
    draft.MoveOver(name, folder_path);
    fsync(folder);  // Makes the rename survive a power cut; not every file system can.
    return;
  }
}

Descriptor OpenFolder(const fs::path& path, int more_flags) {
  return Descriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | more_flags));
}

// The folder, below `folder`, that holds the last part of `name`, which goes to `last`. Nothing if
// a folder on the way is missing and not to be made.
Descriptor OpenParent(int folder, const fs::path& shown, std::string_view name, bool make,
                      std::string& last) {
  // The check also refuses "..", which the walk below would otherwise follow upwards.
  if (!StaysInside(name)) throw ArgumentError(fmt::format("\"{}\" is not a file name", name));
  // For "a/b/c.txt", `last` becomes "c.txt" and the walk goes through "a" and then "b".
  std::vector<std::string_view> parts = Split(name, "/");
  last = std::string(parts.back());
  parts.pop_back();

  // A duplicate, because the walk closes each folder as it moves on and the caller's descriptor
  // must stay open.
  Descriptor current(fcntl(folder, F_DUPFD_CLOEXEC, 0));
  if (!current) Fail("open", shown);
  for (const std::string_view part : parts) {
    const std::string each(part);
    const auto step = [&] {
      // O_NOFOLLOW guards only the last part of a path, so each part is opened by a call of its
      // own.
      return Descriptor(
          openat(current.Get(), each.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    };
    Descriptor next = step();
    if (!next && errno == ENOENT && make) {
      // EEXIST means that another writer made it in the meantime. The second step then finds out
      // whether it is a real folder.
      if (mkdirat(current.Get(), each.c_str(), 0777) != 0 && errno != EEXIST) Fail("create", shown);
      next = step();
    }
    if (!next && errno == ENOENT) return Descriptor();
    // A link opened with both O_NOFOLLOW and O_DIRECTORY can be reported by either of these codes.
    if (!next && (errno == ELOOP || errno == ENOTDIR)) {
      Refuse("open", shown, fmt::format("\"{}\" is a link or no folder", each));
    }
    if (!next) Fail("open", shown);
    // `next` now holds the folder above and closes it at the end of this turn.
    current = std::move(next);
  }
  return current;
}

// Each folder below is opened from the one above it, and that one's descriptor kept meanwhile.
void RemoveDraftsIn(const Descriptor& folder, int depth) {
  // fdopendir takes over the descriptor it is given, while `folder` is still needed for the calls
  // below, so the listing gets a duplicate.
  Descriptor listed(fcntl(folder.Get(), F_DUPFD_CLOEXEC, 0));
  DIR* const entries = listed ? fdopendir(listed.Get()) : nullptr;
  if (!entries) return;
  // The stream owns the descriptor from here on; until now `listed` would have closed it.
  listed.Release();
  // Subfolders are only noted during the listing and entered once it is closed, so each level
  // keeps one descriptor open and not two.
  std::vector<std::string> folders;
  {
    const ScopeExit closing([entries] { closedir(entries); });
    while (const dirent* entry = readdir(entries)) {
      const std::string_view name = entry->d_name;
      struct stat facts {};
      // Without following links, a link counts as neither a file nor a folder and is passed over.
      // An entry that has vanished is skipped.
      if (name == "." || name == ".." ||
          fstatat(folder.Get(), entry->d_name, &facts, AT_SYMLINK_NOFOLLOW) != 0) {
        continue;
      }
      if (S_ISREG(facts.st_mode) && name.starts_with(kDraftPrefix)) {
        unlinkat(folder.Get(), entry->d_name, 0);
      } else if (S_ISDIR(facts.st_mode) && depth > 0) {
        folders.emplace_back(name);
      }
    }
  }
  for (const std::string& name : folders) {
    const Descriptor next(
        openat(folder.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (next) RemoveDraftsIn(next, depth - 1);
  }
}

}  // namespace

void RemoveDrafts(const fs::path& folder, bool below) {
  // A last "/" would have the link followed.
  const fs::path path = folder.has_filename() ? folder : folder.parent_path();
  const Descriptor opened = OpenFolder(path, O_NOFOLLOW);
  if (opened) RemoveDraftsIn(opened, below ? kMaxDraftDepth : 0);
}

std::optional<std::string> ReadFile(const fs::path& path, std::size_t max_bytes) {
  // O_NONBLOCK keeps the open of a pipe without a writer from hanging, so that ReadOpened gets to
  // refuse it.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  // ENOTDIR means that a part of the path is a file, so nothing can exist below it.
  if (!file && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (!file) Fail("read", path);
  return ReadOpened(file.Get(), path, max_bytes);
}

void ReplaceFile(const fs::path& path, std::string_view content) {
  // Made absolute first, because a bare "a.txt" has an empty parent path.
  const fs::path folder = fs::absolute(path).parent_path();
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) Fail("create", folder, error.value());

  const Descriptor opened = OpenFolder(folder, 0);
  if (!opened) Fail("write", path);
  WriteIn(opened.Get(), &folder, path.filename(), content, path);
}

bool StaysInside(std::string_view path) {
  using namespace std::string_view_literals;
  // The "sv" suffix keeps the zero character in the set, where a plain C string would end before
  // it. A name with a zero inside would be cut short by c_str(), and the name used would not be
  // the one checked.
  if (path.find_first_of("\\\0"sv) != std::string_view::npos) return false;
  return std::ranges::none_of(Split(path, "/"), [](std::string_view name) {
    return name.empty() || name == "." || name == "..";
  });
}

OwnFolder::OwnFolder(fs::path path, bool make) : path_(std::move(path)) {
  // A last "/" would have the link followed.
  if (!path_.has_filename()) path_ = path_.parent_path();
  std::error_code error;
  if (make) fs::create_directories(path_, error);
  if (error) Fail("create", path_, error.value());
  // An empty Descriptor closes nothing, so errno is still that of the open when it is checked
  // below. If those checks throw, folder_ is -1 and nothing is left open.
  folder_ = OpenFolder(path_, O_NOFOLLOW).Release();
  if (folder_ < 0 && (errno == ELOOP || errno == ENOTDIR)) {
    Refuse("open", path_, "it is a link or no folder");
  }
  if (folder_ < 0) Fail("open", path_);
}

OwnFolder::~OwnFolder() {
  if (folder_ >= 0) close(folder_);
}

// The -1 left behind keeps the other's destructor from closing the folder.
OwnFolder::OwnFolder(OwnFolder&& other) noexcept
    : path_(std::move(other.path_)), folder_(std::exchange(other.folder_, -1)) {}

std::optional<std::string> OwnFolder::Read(std::string_view name, std::size_t max_bytes) const {
  // `shown` serves the messages alone; the file is reached through descriptors.
  const fs::path shown = path_ / name;
  std::string last;
  const Descriptor parent = OpenParent(folder_, shown, name, false, last);
  if (!parent) return std::nullopt;
  const Descriptor file(
      openat(parent.Get(), last.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  if (!file && errno == ENOENT) return std::nullopt;
  // With O_NOFOLLOW, a link as the last part fails with ELOOP.
  if (!file && errno == ELOOP) Refuse("read", shown, "it is a link");
  if (!file) Fail("read", shown);
  return ReadOpened(file.Get(), shown, max_bytes);
}

void OwnFolder::Replace(std::string_view name, std::string_view content) const {
  const fs::path shown = path_ / name;
  std::string last;
  const Descriptor parent = OpenParent(folder_, shown, name, true, last);
  // Without a folder path, the rename stays relative to the open parent and walks no path again.
  WriteIn(parent.Get(), nullptr, last, content, shown);
}

void OwnFolder::MakeFolder(std::string_view name) const {
  const fs::path shown = path_ / name;
  std::string last;
  const Descriptor parent = OpenParent(folder_, shown, name, true, last);
  // EEXIST does not say what is there, so the open below makes sure that it is a folder and not a
  // file or a link.
  if (mkdirat(parent.Get(), last.c_str(), 0777) != 0 && errno != EEXIST) Fail("create", shown);
  const Descriptor made(
      openat(parent.Get(), last.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!made && (errno == ELOOP || errno == ENOTDIR)) {
    Refuse("create", shown, "it is a link or no folder");
  }
  if (!made) Fail("create", shown);
}

bool OwnFolder::Remove(std::string_view name) const {
  const fs::path shown = path_ / name;
  std::string last;
  const Descriptor parent = OpenParent(folder_, shown, name, false, last);
  if (!parent) return false;
  // Without AT_REMOVEDIR a folder is not deleted but ends in the Error below. A link is deleted
  // itself, not what it leads to.
  if (unlinkat(parent.Get(), last.c_str(), 0) == 0) return true;
  if (errno == ENOENT) return false;
  Fail("delete", shown);
}

bool OwnFolder::SetAside(std::string_view name, std::string_view suffix) const {
  const fs::path shown = path_ / name;
  std::string last;
  const Descriptor parent = OpenParent(folder_, shown, name, false, last);
  if (!parent) return false;
  struct stat facts {};
  if (fstatat(parent.Get(), last.c_str(), &facts, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return false;
    Fail("read", shown);
  }
  if (S_ISREG(facts.st_mode)) return false;
  // Removing fails if the folder has anything in it, and it is then renamed like the rest.
  if (S_ISDIR(facts.st_mode) && unlinkat(parent.Get(), last.c_str(), AT_REMOVEDIR) == 0) {
    return true;
  }
  // The suffix could bring in a "/", so the joined name is checked again and must be a single
  // part.
  const std::string aside = last + std::string(suffix);
  if (!StaysInside(aside) || aside.find('/') != std::string::npos) {
    throw ArgumentError(fmt::format("\"{}\" is not a file name", aside));
  }
  // An earlier one gives way only where rename allows it: a folder cannot replace a folder that
  // still has content, and this then throws.
  if (renameat(parent.Get(), last.c_str(), parent.Get(), aside.c_str()) != 0) {
    Fail("set aside", shown);
  }
  return true;
}

std::vector<std::string> OwnFolder::Files() const {
  // Opened anew and not duplicated, since a duplicate shares its reading position with folder_ and
  // a second listing would start where the first one ended.
  const int listed = openat(folder_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* const entries = listed < 0 ? nullptr : fdopendir(listed);
  if (!entries) {
    if (listed >= 0) close(listed);
    Fail("list", path_);
  }
  const ScopeExit closing([entries] { closedir(entries); });

  std::vector<std::string> names;
  while (const dirent* entry = readdir(entries)) {
    struct stat facts {};
    // The check for regular files also drops "." and "..", as well as links. The names keep the
    // order of the listing, which is not sorted.
    if (fstatat(folder_, entry->d_name, &facts, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(facts.st_mode)) {
      names.emplace_back(entry->d_name);
    }
  }
  return names;
}

}  // namespace rivelane
