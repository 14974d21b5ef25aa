#include "foundation/crash/crash_report_info.h"

#include <iterator>

#include <fmt/format.h>

#include "base/base64.h"
#include "base/bytes.h"
#include "base/strings.h"

namespace rivelane {
namespace {

constexpr std::string_view kTimePattern = "yyyy-MM-dd HH:mm:ss";
constexpr int kServerHoursAhead = 9;
constexpr const char* kPlatformType = "3";
// After what a record keeps of a long text: how many bytes it did not keep.
constexpr fmt::format_string<std::size_t> kCutMark = "\n[{} more bytes cut]";

constexpr int kMaxUtf8Continuations = 3;

bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

template <class Predicate>
std::string Escape(std::string_view text, Predicate needs_escape) {
  std::string escaped;
  for (const unsigned char byte : text) {
    if (needs_escape(byte)) {
      fmt::format_to(std::back_inserter(escaped), "%{:02X}", byte);
    } else {
      escaped += static_cast<char>(byte);
    }
  }
  return escaped;
}

// The logger expects some fields as they are, blanks and colons included. In those, only what
// would break the form is escaped.
std::string EscapeLightly(std::string_view text) {
  return Escape(text, [](unsigned char byte) {
    return byte < ' ' || byte == '\x7F' || byte == '&' || byte == '=' || byte == '%' || byte == '+';
  });
}

}  // namespace

DateTime CrashReportInfo::ServerTime(DateTime utc) {
  return utc + TimeSpan::FromHours(kServerHoursAhead);
}

std::string CrashReportInfo::EscapeUri(std::string_view text) {
  return Escape(text, [](unsigned char byte) {
    return !IsLetterOrDigit(byte) && byte != '-' && byte != '.' && byte != '_' && byte != '~';
  });
}

std::string CrashReportInfo::Kept(std::string text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  // Reckoned as if nothing were kept, so that the mark is never longer than reckoned.
  std::size_t cut = max_bytes - fmt::formatted_size(kCutMark, text.size());
  for (int back = 0; back < kMaxUtf8Continuations && IsUtf8Continuation(text[cut]); ++back) --cut;
  const std::string mark = fmt::format(kCutMark, text.size() - cut);
  text.resize(cut);
  return text + mark;
}

void CrashReportInfo::Trim() {
  for (std::string* const fact :
       {&m_device, &m_osVer, &m_appVer, &m_occuredTime, &m_serverTime, &m_imgPath}) {
    *fact = Kept(std::move(*fact), kMaxFactBytes);
  }
  if (m_serverType) m_serverType = Kept(*std::move(m_serverType), kMaxFactBytes);
  m_logString = Kept(std::move(m_logString), kMaxTextBytes);
  m_stack = Kept(std::move(m_stack), kMaxTextBytes);
}

void CrashReportInfo::StampTimes() {
  const DateTime now = DateTime::UtcNow();
  if (m_occuredTime.empty()) m_occuredTime = now.ToLocalTime().ToString(kTimePattern);
  if (m_serverTime.empty()) m_serverTime = ServerTime(now).ToString(kTimePattern);
}

Downloader::HttpParamList CrashReportInfo::GetHttpParamList(
    const std::optional<std::string>& screenshot) {
  StampTimes();
  Downloader::HttpParamList form;
  form.Add("server_type", EscapeLightly(m_serverType.value_or("")));
  form.Add("platform_type", kPlatformType);
  form.Add("type", std::to_string(static_cast<int>(m_logType)));
  form.Add("id", std::to_string(m_pkLand));
  form.Add("device_name", EscapeUri(m_device));
  form.Add("os_version", EscapeLightly(m_osVer));
  form.Add("app_version", EscapeLightly(m_appVer));
  form.Add("log", EscapeUri(m_logString));
  form.Add("stack", EscapeUri(m_stack));
  form.Add("occurred", EscapeLightly(m_occuredTime));
  form.Add("serverTime", EscapeLightly(m_serverTime));
  if (screenshot) form.Add("screenshot", EscapeUri(ToBase64(AsBytes(*screenshot))));
  return form;
}

}  // namespace rivelane
