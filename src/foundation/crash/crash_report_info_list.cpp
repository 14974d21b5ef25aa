#include "foundation/crash/crash_report_info_list.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <tuple>

#include "base/files.h"
#include "foundation/compression/compressor.h"
#include "foundation/crash/crash_report_xml.h"
#include "foundation/credentials/common_function.h"
#include "foundation/debug.h"

namespace rivelane {

// Throughout, failures are logged after the lock is released: a listener may report them.

void CrashReportInfoList::SetPath(const std::string& folder) {
  Locked([&] { m_filePath = folder + std::string(FILE_NAME); });
  try {
    CommonFunction::CheckDirectory(folder);
  } catch (const std::exception& error) {
    Debug::LogError(error);
  }
}

void CrashReportInfoList::Load() {
  try {
    const auto block = Locked([this] {
      records_.clear();
      return ReadFile(m_filePath);
    });
    const auto xml = block ? Compressor::UnzipString(AsBytes(*block)) : std::nullopt;
    if (xml && !xml->empty()) CopyFrom(DeserializeObject(*xml));
  } catch (const std::exception& error) {
    Debug::LogError(error);
  }
}

void CrashReportInfoList::Save() const {
  try {
    auto [records, path, copy] = Locked([this] {
      std::vector<Record> values;
      values.reserve(records_.size());
      for (const Record& record : records_) {
        values.push_back(std::make_shared<CrashReportInfo>(*record));
      }
      return std::tuple(std::move(values), m_filePath, ++copies_);
    });
    const std::string block(AsText(Compressor::ZipString(SerializeObject(records))));

    const std::scoped_lock lock(writing_);
    if (copy < written_) return;
    ReplaceFile(path, block);
    written_ = copy;
  } catch (const std::exception& error) {
    Debug::LogError(error);
  }
}

void CrashReportInfoList::AddItem(Record record) {
  std::vector<std::string> evicted;
  {
    const std::scoped_lock lock(m_lock);
    records_.push_back(std::move(record));
    while (records_.size() > kMaxRecords) {
      evicted.push_back(records_.front()->m_imgPath);
      records_.erase(records_.begin());
    }
  }
  DeleteScreenshots(evicted);
}

void CrashReportInfoList::RemoveItem(const Record& record) {
  const std::string picture = Locked([&] {
    std::erase(records_, record);
    return record->m_imgPath;
  });
  DeleteScreenshots({picture});
}

void CrashReportInfoList::CopyFrom(const std::vector<CrashReportInfo>& records) {
  for (const CrashReportInfo& record : records) AddItem(std::make_shared<CrashReportInfo>(record));
}

CrashReportInfoList::Record CrashReportInfoList::GetFirst() const {
  const std::scoped_lock lock(m_lock);
  return records_.empty() ? nullptr : records_.front();
}

std::vector<CrashReportInfoList::Record> CrashReportInfoList::GetAll() const {
  const std::scoped_lock lock(m_lock);
  return records_;
}

bool CrashReportInfoList::Contains(std::string_view message) const {
  const std::scoped_lock lock(m_lock);
  return std::ranges::any_of(records_,
                             [&](const Record& record) { return record->m_logString == message; });
}

// Only screenshots of ours: the store is a file on the phone, and a path in it is no order to
// delete whatever it names. Two reports in one millisecond share a picture, which stays while
// either needs it.
void CrashReportInfoList::DeleteScreenshots(const std::vector<std::string>& paths) const {
  namespace fs = std::filesystem;
  const auto [folder, in_use] = Locked([this] {
    std::set<std::string> pictures;
    for (const Record& record : records_) pictures.insert(record->m_imgPath);
    return std::pair(fs::path(m_filePath).lexically_normal().parent_path(), std::move(pictures));
  });
  for (const std::string& path : paths) {
    if (path.empty() || in_use.contains(path) ||
        fs::path(path).lexically_normal().parent_path() != folder) {
      continue;
    }
    std::error_code ignored;
    fs::remove(path, ignored);
  }
}

}  // namespace rivelane
