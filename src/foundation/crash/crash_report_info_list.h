// The crash records that have not been delivered yet, oldest first, and the file that keeps them
// from one run to the next. Any thread may use it.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/crash/crash_report_info.h"

namespace rivelane {

class CrashReportInfoList {
 public:
  using Record = std::shared_ptr<CrashReportInfo>;

  static constexpr std::string_view FILE_NAME = "CRI.bin";

  // `folder` ends in "/".
  void SetPath(const std::string& folder);

  // Failures are logged. One in Load leaves the list empty, and one in Save the old file whole.
  void Load();
  void Save() const;

  void AddItem(Record record);
  void RemoveItem(const Record& record);
  void CopyFrom(const std::vector<CrashReportInfo>& records);

  // Null if the list is empty.
  Record GetFirst() const;

  // Another thread may be saving a record that is in the list, so touch one only inside `action`.
  template <class Action>
  auto Locked(Action action) const {
    const std::scoped_lock lock(m_lock);
    return action();
  }

 private:
  mutable std::mutex m_lock;
  std::string m_filePath;
  std::vector<Record> records_;
};

}  // namespace rivelane
