// A length of time, counted in ticks of 100 nanoseconds. One that does not fit in 64 bits, or is
// not a number, is an OutOfRangeError.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace rivelane {

// One signed 64-bit tick count, from which the parts and totals are computed on request. Parts
// come from integer division, which cuts toward zero, so minus 90 minutes has Hours -1 and Minutes
// -30, while TotalHours is -1.5.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1'000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  // Takes ticks, not milliseconds: TimeSpan(10'000) is one millisecond. Being explicit, it keeps a
  // bare integer from becoming a span unnoticed.
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  // To the nearest millisecond.
  static TimeSpan FromDays(double days) { return From(days, kTicksPerDay); }
  static TimeSpan FromHours(double hours) { return From(hours, kTicksPerHour); }
  static TimeSpan FromMinutes(double minutes) { return From(minutes, kTicksPerMinute); }
  static TimeSpan FromSeconds(double seconds) { return From(seconds, kTicksPerSecond); }
  static TimeSpan FromMilliseconds(double count) { return From(count, kTicksPerMillisecond); }

  constexpr std::int64_t Ticks() const { return ticks_; }

  // The parts of the span, each with its sign.
  int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  // The remainder leaves out whole days: a span of 30 hours has Days 1 and Hours 6.
  int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1'000); }

  double TotalDays() const { return In(kTicksPerDay); }
  double TotalHours() const { return In(kTicksPerHour); }
  double TotalMinutes() const { return In(kTicksPerMinute); }
  double TotalSeconds() const { return In(kTicksPerSecond); }
  double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

  // [-][days.]hh:mm:ss[.fffffff]
  std::string ToString() const;

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  // Goes through the checked subtraction, so negating the smallest span throws instead of
  // overflowing.
  TimeSpan operator-() const { return TimeSpan() - *this; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  // `unit` is in ticks and must be a multiple of kTicksPerMillisecond, because From divides it
  // down to whole milliseconds.
  static TimeSpan From(double count, std::int64_t unit);
  // Both sides become double before the division, which keeps the fraction. Beyond 2^53 ticks,
  // about 28 years, the tick count itself may be rounded.
  double In(std::int64_t unit) const {
    return static_cast<double>(ticks_) / static_cast<double>(unit);
  }

  std::int64_t ticks_ = 0;
};

}  // namespace rivelane
