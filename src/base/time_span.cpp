/*
 * Makes, prints and adds time spans, with range checks before a result is handed out. From brings
 * a count of any unit to whole milliseconds and then to ticks; sums and differences are checked on
 * the ticks themselves.
 */
#include "base/time_span.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "base/errors.h"

namespace rivelane {
namespace {

[[noreturn]] void ThrowTooLong() { throw OutOfRangeError("the time span is out of range"); }

}  // namespace

TimeSpan TimeSpan::From(double count, std::int64_t unit) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max() / kTicksPerMillisecond;
  const std::int64_t unit_milliseconds = unit / kTicksPerMillisecond;
  const double milliseconds = std::round(count * static_cast<double>(unit_milliseconds));
  // NaN needs its own test, since it compares false with any limit and would reach the integer
  // cast.
  if (std::isnan(milliseconds) || std::abs(milliseconds) > kMost) ThrowTooLong();
  return TimeSpan(static_cast<std::int64_t>(milliseconds) * kTicksPerMillisecond);
}

// The sign is written once and each part made positive by itself, since the smallest tick count
// has no positive counterpart. Minus 1.5 seconds gives "-00:00:01.5000000".
std::string TimeSpan::ToString() const {
  std::string text = ticks_ < 0 ? "-" : "";
  if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
  text +=
      fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
  if (const std::int64_t rest = ticks_ % kTicksPerSecond) {
    text += fmt::format(".{:07}", std::abs(rest));
  }
  return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  TimeSpan sum;
  if (__builtin_add_overflow(ticks_, other.ticks_, &sum.ticks_)) ThrowTooLong();
  return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  TimeSpan difference;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &difference.ticks_)) ThrowTooLong();
  return difference;
}

}  // namespace rivelane
