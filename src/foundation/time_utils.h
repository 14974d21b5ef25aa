// The time stamps that servers send, as date-times.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/date_time.h"

namespace rivelane {

// A number is a count of seconds since 1970 began in UTC. A text is a written date, never a count,
// and one that cannot be read is the smallest date-time.
class TimeUtils {
 public:
  static DateTime UnixTimeStampToDateTime(std::int64_t unixTime) {
    return DateTime::FromUnixSeconds(unixTime);
  }
  static DateTime UnixTimeStampToDateTime(std::string_view unixTime) {
    return DateTime::Parse(unixTime).value_or(DateTime::MinValue());
  }

  // A text without a zone counts as UTC.
  static DateTime TimeStampToLocalTime(std::int64_t unixTime) {
    return UnixTimeStampToDateTime(unixTime).ToLocalTime();
  }
  static DateTime TimeStampStringToLocalTime(std::string_view unixTime) {
    return UnixTimeStampToDateTime(unixTime).ToLocalTime();
  }

  static DateTime UnixTimeStampToDateTimeToLocalTime(std::int64_t unixTime) {
    return TimeStampToLocalTime(unixTime);
  }
  static DateTime UnixTimeStampToDateTimeToLocalTime(std::string_view unixTime) {
    return TimeStampStringToLocalTime(unixTime);
  }
};

}  // namespace rivelane
