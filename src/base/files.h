// Whole files: reading them, replacing them safely, and keeping a path inside its folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rivelane {

// The most that a file of ours may hold; a kind of file that is always small reads with less.
inline constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

// Nothing if there is no such file. Throws an Error if there is one that cannot be read, that is
// not a regular file (a pipe or a device might never end) or that holds more than `max_bytes`.
// Never waits for a writer.
std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                    std::size_t max_bytes = kMaxFileBytes);

// Writes `content` beside the file, flushes it to disk and renames it into place, so that a kill
// or a full disk leaves the old file whole. Missing folders are made; the file is readable by its
// owner alone. Everything that Rivelane stores goes through here. Throws on failure.
//
// Each write has a draft of its own, so writers in one folder, in this process or another, never
// meet; of two that replace one file together, one's content stays, whole.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

// Deletes the drafts that writes killed before their rename left in `folder` and, if `below`, in
// the folders under it, down to kMaxDraftDepth. A draft may be a live writer's, so this is only for
// a folder that no other program uses (see FolderLock), before anything of this one writes there.
// No link is followed, and a folder that is one is left alone. What cannot be deleted stays.
inline constexpr int kMaxDraftDepth = 16;
void RemoveDrafts(const std::filesystem::path& folder, bool below = false);

// Whether `path` is names separated by "/" that can lead nowhere but down from a folder.
bool StaysInside(std::string_view path);

// A folder of the program's own, held open. The names asked for in it may come from outside, from
// a stored record or a script, so each is found from the folder itself, part by part, and no link
// is followed: nothing outside the folder is read, written or deleted through one. A name is
// refused unless StaysInside holds for it. Throws an Error that says why.
class OwnFolder {
 public:
  // Makes the folder, with those that lead to it, if `make`. The path to it is the user's and may
  // go through links; the folder itself must not be one.
  OwnFolder(std::filesystem::path path, bool make);
  ~OwnFolder();
  OwnFolder(OwnFolder&& other) noexcept;
  OwnFolder& operator=(OwnFolder&&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // As ReadFile.
  std::optional<std::string> Read(std::string_view name,
                                  std::size_t max_bytes = kMaxFileBytes) const;
  // As ReplaceFile; the folders on the way are made.
  void Replace(std::string_view name, std::string_view content) const;
  // Makes a folder, with those on the way, unless it is there.
  void MakeFolder(std::string_view name) const;
  // Deletes a file, never a folder. False if there was none.
  bool Remove(std::string_view name) const;
  // Clears the way for a regular file where something else stands, such as a folder, a link or a
  // pipe: an empty folder is removed, and anything else is renamed to the name followed by
  // `suffix`, replacing what it can of an earlier one. False if there was nothing to clear.
  bool SetAside(std::string_view name, std::string_view suffix) const;
  // The names of the regular files right in the folder.
  std::vector<std::string> Files() const;

 private:
  std::filesystem::path path_;
  int folder_ = -1;
};

}  // namespace rivelane
