// The crash records that have not been delivered yet, oldest first, and the file that keeps them
// from one run to the next. Any thread may use it.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "foundation/crash/crash_report_info.h"

namespace rivelane {

class CrashReportInfoList {
 public:
  using Record = std::shared_ptr<CrashReportInfo>;

  static constexpr std::string_view FILE_NAME = "CRI.bin";
  // A player whose game fails every frame must not fill the phone: past this the oldest goes.
  static constexpr std::size_t kMaxRecords = 50;
  // What the store may unpack to. A planted store must not fill the memory at start; fifty records
  // of ours, cut as AddItem cuts them, come nowhere near it.
  static constexpr std::size_t kMaxStoreBytes = std::size_t{64} << 20;

  // `folder` ends in "/".
  void SetPath(const std::string& folder);

  // Failures are logged. One in Load leaves the list empty, and one in Save the old file whole.
  // Save copies the records under the lock, and compresses and writes them after it; of two saves
  // that overlap, the later copy is the one that stays.
  void Load();
  void Save() const;

  // Deletes the screenshots in the folder that no record names, as those of records that have
  // left while the process was ending, or that name the folder where the data was before.
  void DeleteStrayScreenshots() const;

  // The folder of the store, where the screenshots are. It may not be a link (see OwnFolder).
  OwnFolder Folder(bool make = false) const;

  // The record is cut to what a record keeps (CrashReportInfo::Trim), so that the store always
  // reads back. Past kMaxRecords, the oldest record leaves, with its screenshot.
  void AddItem(Record record);
  // The record leaves the list, and its screenshot the disk.
  void RemoveItem(const Record& record);
  void CopyFrom(const std::vector<CrashReportInfo>& records);

  // The bytes of a record's screenshot, if `path` names one that this list's reporter could have
  // written: a plain file of a picture's name right in its folder, not reached through a link, of
  // at most kMaxScreenshotBytes. Nothing for an empty path; for any other, a warning says why.
  // Never waits for a pipe or a device.
  std::optional<std::string> ReadScreenshot(const std::string& path) const;

  // Null if the list is empty.
  Record GetFirst() const;
  std::vector<Record> GetAll() const;
  // Whether a record holds `message`, as a record keeps it.
  bool Contains(std::string_view message) const;

  // Another thread may be saving a record that is in the list, so touch one only inside `action`.
  template <class Action>
  auto Locked(Action action) const {
    const std::scoped_lock lock(m_lock);
    return action();
  }

 private:
  // The name of the screenshot that `path` gives, if it is a picture's name right in the folder.
  std::optional<std::string> PictureName(const std::string& path) const;
  void DeleteScreenshots(const std::vector<std::string>& paths) const;

  mutable std::mutex m_lock;
  std::string m_filePath;
  std::vector<Record> records_;
  mutable std::uint64_t copies_ = 0;  // Under m_lock.

  mutable std::mutex writing_;  // Only ever after m_lock has been let go.
  mutable std::uint64_t written_ = 0;
};

}  // namespace rivelane
