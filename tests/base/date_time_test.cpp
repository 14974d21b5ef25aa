/*
 * Checks DateTime and TimeSpan: arithmetic, range errors, local time, patterns and parsing. Tables
 * of text pairs drive the last three, each row passing through Parse or ToString. Tests whose
 * results depend on a zone set it first, or they would vary with the machine.
 */
#include "base/date_time.h"

#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "base/errors.h"
#include "support/time_zone.h"

namespace rivelane {
namespace {

using Texts = std::initializer_list<std::pair<std::string_view, std::string_view>>;

TEST(DateTime, CountsTicksFromTheYearOne) {
  // A tick is 100 nanoseconds: 62,135,596,800 seconds from year one to 1970, times 10,000,000.
  EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::MinValue().ToString("o"), "0001-01-01T00:00:00.0000000");
  EXPECT_EQ(DateTime::MaxValue().ToString("o"), "9999-12-31T23:59:59.9999999");
  EXPECT_EQ(DateTime(2024, 2, 28, 20) + TimeSpan::FromHours(9), DateTime(2024, 2, 29, 5));
  EXPECT_EQ((DateTime(2024, 1, 1) - DateTime(2024, 1, 2, 3, 4, 5)).ToString(), "-1.03:04:05");
  EXPECT_NEAR((DateTime::UtcNow() - DateTime::FromUnixSeconds(time(nullptr))).TotalMinutes(), 0, 1);
}

TEST(DateTime, RefusesWhatIsOutOfRange) {
  using Limits = std::numeric_limits<std::int64_t>;
  EXPECT_THROW(DateTime(2023, 2, 29), OutOfRangeError);
  // 257 is 256 + 1, so a month cut to eight bits before the check would pass as January.
  EXPECT_THROW(DateTime(2024, 257, 1), OutOfRangeError);
  EXPECT_THROW(DateTime::FromUnixSeconds(Limits::max()), OutOfRangeError);
  EXPECT_THROW(DateTime::FromUnixSeconds(Limits::min()), OutOfRangeError);
  EXPECT_THROW(DateTime::MaxValue() + TimeSpan(Limits::max()), OutOfRangeError);
  // The smallest 64-bit number has no positive counterpart, so subtracting by negating the span
  // would overflow.
  EXPECT_THROW(DateTime() - TimeSpan(Limits::min()), OutOfRangeError);
  EXPECT_THROW(TimeSpan::FromDays(1e12), OutOfRangeError);
  EXPECT_THROW(TimeSpan::FromSeconds(NAN), OutOfRangeError);
}

TEST(DateTime, LocalTimeFollowsSummerTime) {
  SetTimeZone("America/New_York");
  for (const auto& [utc, local] :
       Texts{{"2024-03-10 06:59", "01:59 -05:00"}, {"2024-03-10 07:00", "03:00 -04:00"}}) {
    const DateTime moment = DateTime::Parse(utc).value();
    // The second ToLocalTime must change nothing; shifting again would take 01:59 back to 20:59.
    EXPECT_EQ(moment.ToLocalTime().ToLocalTime().ToString("HH:mm zzz"), local);
    EXPECT_EQ(moment.ToLocalTime().ToUniversalTime(), moment);
  }
  // New York is behind UTC, so the shifted moment would fall before year one; it stays at the
  // minimum instead.
  EXPECT_EQ(DateTime::MinValue().ToLocalTime(), DateTime::MinValue());
}

TEST(DateTime, WritesPatterns) {
  const DateTime moment = DateTime(2024, 5, 1, 0, 5, 7) + TimeSpan::FromMilliseconds(40);
  // With 40 milliseconds, fff keeps all three digits, "040", while FFF drops the trailing zero,
  // "04". Quotes and a backslash make letters literal, so \d gives "d" and %d the day, 1.
  for (const auto& [pattern, text] : Texts{
           {"", "05/01/2024 00:05:07"},
           {"tt hh:mm", "AM 12:05"},
           {"yy.M.d H:m:s.fff FFF", "24.5.1 0:5:7.040 04"},
           {"ddd dddd MMM MMMM", "Wed Wednesday May May"},
           {"yyyy년 'day' \\d%d", "2024년 day d1"},
       }) {
    EXPECT_EQ(moment.ToString(pattern), text);
  }
  EXPECT_EQ(DateTime(2024, 5, 1, 12).ToString("tt hh"), "PM 12");
  for (const char* pattern : {"q", "HH'", "HH\\"})
    EXPECT_THROW(moment.ToString(pattern), FormatError);
}

TEST(DateTime, ReadsDatesAndNothingElse) {
  SetTimeZone("Asia/Seoul");
  for (const auto& [text, moment] : Texts{
           {" 2024-05-01 ", "2024-05-01T00:00:00.0000000"},
           {"2024/5/1 9:05", "2024-05-01T09:05:00.0000000"},
           {"05/01/2024 12:30:15 am", "2024-05-01T00:30:15.0000000"},
           {"2024-05-01T19:00:00.123456789Z", "2024-05-02T04:00:00.1234567+09:00"},
           {"2024-05-01 10:00:00.5 -0330", "2024-05-01T22:30:00.5000000+09:00"},
       }) {
    // A text with an offset is turned into Seoul time: 10:00 at -0330 is 13:30 UTC, hence 22:30.
    // Digits past the seventh are cut.
    EXPECT_EQ(DateTime::Parse(text).value_or(DateTime()).ToString("o"), moment);
  }
  // The last text is well formed, but its offset puts the moment an hour before year one.
  for (const char* text : {"", "1714557600", "2024", "2024-05", "2024-05/01", "2023-02-29", "1/2/3",
                           "2024-05-01T", "2024-05-01 24:00", "2024-05-01 13:00 PM",
                           "2024-05-01 10:00+15", "2024-05-01 10:00 x", "0001-01-01 00:00+01"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace rivelane
