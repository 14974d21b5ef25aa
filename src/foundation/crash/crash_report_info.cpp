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
