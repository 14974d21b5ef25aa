#include "foundation/crash/crash_report_info_list.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <system_error>
#include <tuple>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/files.h"
#include "base/scope_exit.h"
#include "foundation/compression/compressor.h"
#include "foundation/crash/crash_report_xml.h"
#include "foundation/crash/screenshot.h"
#include "foundation/credentials/common_function.h"
#include "foundation/debug.h"

namespace rivelane {
namespace {

// Without following a link, and no more than a picture of ours could be. Throws an Error that says
// why not.
std::string ReadPicture(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (file < 0) throw Error(std::generic_category().message(errno));
  const ScopeExit closing([file] { close(file); });
  struct stat facts {};
  if (fstat(file, &facts) != 0) throw Error(std::generic_category().message(errno));
  if (!S_ISREG(facts.st_mode)) throw Error("not a plain file");

  const auto too_large = [] { return Error(Format("larger than {0} bytes", kMaxScreenshotBytes)); };
  if (static_cast<std::uintmax_t>(facts.st_size) > kMaxScreenshotBytes) throw too_large();
  std::string content;
  std::array<char, 1 << 16> block;
  while (const ssize_t count = read(file, block.data(), block.size())) {
    if (count < 0 && errno != EINTR) throw Error(std::generic_category().message(errno));
    if (count > 0) content.append(block.data(), count);
    if (content.size() > kMaxScreenshotBytes) throw too_large();  // It grew since.
  }
  return content;
}

}  // namespace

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

void CrashReportInfoList::DeleteStrayScreenshots() const {
  namespace fs = std::filesystem;
  try {
    std::vector<std::string> pictures;
    const fs::path folder = Locked([this] { return fs::path(m_filePath).parent_path(); });
    for (const auto& file : fs::directory_iterator(folder)) {
      if (file.path().extension() == kScreenshotExtension) pictures.push_back(file.path());
    }
    DeleteScreenshots(pictures);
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

std::optional<std::string> CrashReportInfoList::ReadScreenshot(const std::string& path) const {
  if (path.empty()) return std::nullopt;
  try {
    if (!InFolder(path)) throw Error("not in the crash folder");
    return ReadPicture(path);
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
  const std::scoped_lock lock(m_lock);
  return std::ranges::any_of(records_,
                             [&](const Record& record) { return record->m_logString == message; });
}

// Only screenshots of ours: the store is a file on the phone, and a path in it is no order to
// delete whatever it names. Two reports in one millisecond share a picture, which stays while
// either needs it.
void CrashReportInfoList::DeleteScreenshots(const std::vector<std::string>& paths) const {
  namespace fs = std::filesystem;
  const auto in_use = Locked([this] {
    std::set<fs::path> pictures;
    for (const Record& record : records_) {
      pictures.insert(fs::path(record->m_imgPath).lexically_normal());
    }
    return pictures;
  });
  for (const std::string& path : paths) {
    if (path.empty() || in_use.contains(fs::path(path).lexically_normal()) || !InFolder(path)) {
      continue;
    }
    std::error_code ignored;
    fs::remove(path, ignored);
  }
}

bool CrashReportInfoList::InFolder(const std::string& path) const {
  namespace fs = std::filesystem;
  const fs::path folder = Locked([this] { return fs::path(m_filePath); }).lexically_normal();
  return fs::path(path).lexically_normal().parent_path() == folder.parent_path();
}

}  // namespace rivelane
