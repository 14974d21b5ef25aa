/*
 * Keeps a date as ticks since the start of year 1 and converts it to and from calendar fields,
 * Unix seconds and local time. The constructors refuse anything outside the years 1 to 9999,
 * whereas UtcNow and the zone conversions clamp to that range. The calendar getters all go through
 * DayAt, which relies on the ticks not being negative. The zone conversions get the device's
 * offset from LocalOffset.
 */
#include "base/date_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "base/errors.h"

namespace rivelane {
namespace {

namespace chrono = std::chrono;

using TickDuration = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

constexpr std::int64_t TicksAt(chrono::sys_days day) {
  return TickDuration(day - kFirstDay).count();
}

constexpr std::int64_t kUnixEpochTicks = TicksAt({});
// The last tick of 31 December 9999, one before year 10000 begins.
constexpr std::int64_t kMaxTicks = TicksAt(chrono::year(kLastYear + 1) / 1 / 1) - 1;

chrono::sys_days DayAt(std::int64_t ticks) {
  return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

// How many ticks the device's clock is ahead of UTC at one moment.
std::int64_t LocalOffset(std::int64_t utc_ticks) {
  // Each part is divided on its own. Ticks counted from year 1 are not negative, so the division
  // rounds down; half a second before 1970 gives -1, where dividing the difference would give 0.
  const std::time_t moment =
      utc_ticks / TimeSpan::kTicksPerSecond - kUnixEpochTicks / TimeSpan::kTicksPerSecond;
  std::tm local{};
  // If the local time cannot be worked out, the offset is 0, as if the device were on UTC.
  return localtime_r(&moment, &local) ? local.tm_gmtoff * TimeSpan::kTicksPerSecond : 0;
}

DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
  return DateTime(std::clamp<std::int64_t>(ticks, 0, kMaxTicks), kind);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < 0 || ticks > kMaxTicks) throw OutOfRangeError("the date is out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : kind_(kind) {
  const auto within = [](int value, int least, int most) {
    return value >= least && value <= most;
  };
  // Building the date checks nothing yet. The ok() below turns down days that the month lacks,
  // such as 30 February, which pass the test for 1 to 31.
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // The calendar's own types cut a large number short, so it cannot be left to check them all.
  if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() ||
      !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
    throw OutOfRangeError(fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} is not a date and time",
                                      year, month, day, hour, minute, second));
  }
  ticks_ = TicksAt(date) + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
           second * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::MaxValue() { return DateTime(kMaxTicks); }

DateTime DateTime::UtcNow() {
  const auto since_epoch = chrono::system_clock::now().time_since_epoch();
  return Clamped(kUnixEpochTicks + chrono::floor<TickDuration>(since_epoch).count(),
                 DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  // Far enough out to be refused, and near enough not to overflow on the way.
  constexpr std::int64_t kBeyond = kMaxTicks / TimeSpan::kTicksPerSecond;
  // A clamped value ends up outside the range: -kBeyond leads below tick 0 and kBeyond past
  // kMaxTicks, so the constructor throws instead of returning a wrong date.
  const std::int64_t ticks = std::clamp(seconds, -kBeyond, kBeyond) * TimeSpan::kTicksPerSecond;
  return DateTime(kUnixEpochTicks + ticks, DateTimeKind::Utc);
}

int DateTime::Year() const { return int{chrono::year_month_day(DayAt(ticks_)).year()}; }

int DateTime::Month() const {
  return static_cast<int>(unsigned{chrono::year_month_day(DayAt(ticks_)).month()});
}

int DateTime::Day() const {
  return static_cast<int>(unsigned{chrono::year_month_day(DayAt(ticks_)).day()});
}

int DateTime::DayOfWeek() const {
  // Sunday is 0 and Saturday is 6.
  return static_cast<int>(chrono::weekday(DayAt(ticks_)).c_encoding());
}

DateTime DateTime::ToLocalTime() const {
  // Any kind but Local is read as UTC here, just as ToUniversalTime reads any kind but Utc as
  // local time.
  if (kind_ == DateTimeKind::Local) return *this;
  return Clamped(ticks_ + LocalOffset(ticks_), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset belongs to the moment that is being looked for; a first guess comes near enough.
  const std::int64_t guess = ticks_ - LocalOffset(ticks_);
  // Say the offset goes from +1 to +2 hours at 01:00 UTC. For local 01:30 the guess uses +2 and
  // gives 23:30 the day before; the offset there is +1, so the answer is 00:30.
  return Clamped(ticks_ - LocalOffset(guess), DateTimeKind::Utc);
}

}  // namespace rivelane
