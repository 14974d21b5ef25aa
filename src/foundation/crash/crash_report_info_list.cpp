#include "foundation/crash/crash_report_info_list.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <tuple>

#include "base/errors.h"
#include "base/files.h"
#include "foundation/compression/block_codec.h"
#include "foundation/compression/compressor.h"
#include "foundation/crash/crash_report_xml.h"
#include "foundation/crash/screenshot.h"
#include "foundation/credentials/common_function.h"
#include "foundation/debug.h"

namespace rivelane {

namespace fs = std::filesystem;

// Each byte of a text may take five in the store ("&amp;"), and each record's element names and
// numbers take less than a kilobyte: a full list of records cut to their bounds always reads back.
static_assert(CrashReportInfoList::kMaxRecords *
                  (5 * (2 * CrashReportInfo::kMaxTextBytes + 7 * CrashReportInfo::kMaxFactBytes) +
                   1024) <
              CrashReportInfoList::kMaxStoreBytes);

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
    Locked([this] { records_.clear(); });
    const auto block = Folder().Read(FILE_NAME, kMaxStoreBytes + kMaxBlockHeaderBytes);
    const auto xml =
        block ? Compressor::UnzipString(AsBytes(*block), kMaxStoreBytes) : std::nullopt;
    if (xml && !xml->empty()) CopyFrom(DeserializeObject(*xml));
  } catch (const std::exception& error) {
    Debug::LogError(error);
  }
}

void CrashReportInfoList::Save() const {
  try {
    auto [records, copy] = Locked([this] {
      std::vector<Record> values;
      values.reserve(records_.size());
      for (const Record& record : records_) {
        values.push_back(std::make_shared<CrashReportInfo>(*record));
      }
      return std::tuple(std::move(values), ++copies_);
    });
    const std::string block(AsText(Compressor::ZipString(SerializeObject(records))));

    const std::scoped_lock lock(writing_);
    if (copy < written_) return;
    Folder(true).Replace(FILE_NAME, block);
    written_ = copy;
  } catch (const std::exception& error) {
    Debug::LogError(error);
  }
}

void CrashReportInfoList::DeleteStrayScreenshots() const {
  try {
    const OwnFolder folder = Folder();
    std::vector<std::string> pictures;
    for (const std::string& name : folder.Files()) {
      if (name.ends_with(kScreenshotExtension)) pictures.push_back(folder.Path() / name);
    }
    DeleteScreenshots(pictures);
  } catch (const std::exception& error) {
    Debug::LogError(error);
  }
}

OwnFolder CrashReportInfoList::Folder(bool make) const {
  return {Locked([this] { return fs::path(m_filePath).parent_path(); }), make};
}

void CrashReportInfoList::AddItem(Record record) {
  std::vector<std::string> evicted;
  {
    const std::scoped_lock lock(m_lock);
    record->Trim();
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

std::optional<std::string> CrashReportInfoList::ReadScreenshot(const std::string& path) const {
  if (path.empty()) return std::nullopt;
  try {
    const auto name = PictureName(path);
    if (!name) throw Error("not a picture's name in the crash folder");
    auto picture = Folder().Read(*name, kMaxScreenshotBytes);
    if (!picture) throw Error("it has gone");
    return picture;
  } catch (const Error& error) {
    Debug::LogWarning(
        Format("A crash record goes without its screenshot {0}: {1}", path, error.what()));
    return std::nullopt;
  }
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
  const std::string kept =
      CrashReportInfo::Kept(std::string(message), CrashReportInfo::kMaxTextBytes);
  const std::scoped_lock lock(m_lock);
  return std::ranges::any_of(records_,
                             [&](const Record& record) { return record->m_logString == kept; });
}

// Only screenshots of ours: the store is a file on the phone, and a path in it is no order to
// delete whatever it names. Two reports in one millisecond share a picture, which stays while
// either needs it.
void CrashReportInfoList::DeleteScreenshots(const std::vector<std::string>& paths) const {
  std::set<std::string> in_use;
  for (const Record& record : GetAll()) {
    if (auto name = PictureName(Locked([&] { return record->m_imgPath; }))) {
      in_use.insert(*std::move(name));
    }
  }
  std::optional<OwnFolder> folder;
  for (const std::string& path : paths) {
    const auto name = PictureName(path);
    if (!name || in_use.contains(*name)) continue;
    try {
      if (!folder) folder.emplace(Folder());
      folder->Remove(*name);
    } catch (const Error&) {
      // It stays; a missing or foreign folder has nothing of ours to delete.
    }
  }
}

// Read as text, "lnk/.." would be the folder itself; on the disk it is wherever the link leads. The
// store's own file has no picture's name.
std::optional<std::string> CrashReportInfoList::PictureName(const std::string& path) const {
  const fs::path given(path);
  std::string name = given.filename();
  if (!name.ends_with(kScreenshotExtension) || !StaysInside(name)) return std::nullopt;
  if (std::ranges::any_of(given,
                          [](const fs::path& part) { return part == "." || part == ".."; })) {
    return std::nullopt;
  }
  const fs::path folder = Locked([this] { return fs::path(m_filePath).parent_path(); });
  if (given.parent_path().lexically_normal() != folder.lexically_normal()) return std::nullopt;
  return name;
}

}  // namespace rivelane
