#include "foundation/crash/crash_report_info_list.h"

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
    const std::scoped_lock lock(m_lock);
    ReplaceFile(m_filePath, AsText(Compressor::ZipString(SerializeObject(records_))));
  } catch (const std::exception& error) {
    Debug::LogError(error);
  }
}

void CrashReportInfoList::AddItem(Record record) {
  const std::scoped_lock lock(m_lock);
  records_.push_back(std::move(record));
}

void CrashReportInfoList::RemoveItem(const Record& record) {
  const std::scoped_lock lock(m_lock);
  std::erase(records_, record);
}

void CrashReportInfoList::CopyFrom(const std::vector<CrashReportInfo>& records) {
  for (const CrashReportInfo& record : records) AddItem(std::make_shared<CrashReportInfo>(record));
}

CrashReportInfoList::Record CrashReportInfoList::GetFirst() const {
  const std::scoped_lock lock(m_lock);
  return records_.empty() ? nullptr : records_.front();
}

}  // namespace rivelane
