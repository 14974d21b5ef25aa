// One crash record, and the form in which it travels to the crash logger.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "engine/core/log.h"
#include "foundation/crash/downloader.h"

namespace rivelane {

struct CrashReportInfo {
  static constexpr std::uint64_t kUnknownUser = 1;
  // What a record keeps of its message and of its stack, and of each of its other texts. A failure
  // may quote a text of any length; past these, the rest is cut and a mark says how much.
  static constexpr std::size_t kMaxTextBytes = std::size_t{64} << 10;
  static constexpr std::size_t kMaxFactBytes = std::size_t{4} << 10;

  // The crash logger's clock: nine hours ahead of UTC.
  static DateTime ServerTime(DateTime utc);

  // Percent-encodes every byte but the unreserved characters of RFC 3986.
  static std::string EscapeUri(std::string_view text);

  // `text` as a record keeps it, cut between characters.
  static std::string Kept(std::string text, std::size_t max_bytes);
  // Cuts each text to what a record keeps.
  void Trim();

  // Sets whichever of the two times is empty to now.
  void StampTimes();

  // Stamps the times first. `screenshot` holds the bytes of the picture at m_imgPath, if it goes
  // with the record.
  Downloader::HttpParamList GetHttpParamList(const std::optional<std::string>& screenshot = {});

  bool operator==(const CrashReportInfo&) const = default;

  std::optional<std::string> m_serverType;
  std::string m_device;
  std::string m_osVer;
  std::string m_appVer;
  std::uint64_t m_pkLand = 0;  // The player's user id.
  std::string m_logString;
  std::string m_stack;
  LogType m_logType = LogType::Error;
  std::string m_occuredTime;  // Local.
  std::string m_serverTime;
  std::string m_imgPath;  // Empty until the screenshot is written.
};

}  // namespace rivelane
