// A date and time of day in the years 1 to 9999, counted in ticks of 100 nanoseconds from the start
// of the year 1. Making one outside that range is an OutOfRangeError.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/time_span.h"

namespace rivelane {

// The clock that a date-time was read from. Comparing and subtracting do not look at it.
enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
 public:
  constexpr DateTime() = default;
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  static DateTime Now() { return UtcNow().ToLocalTime(); }
  static DateTime UtcNow();
  static DateTime FromUnixSeconds(std::int64_t seconds);

  // Reads a date, "2024-05-01" (also with "/" or ".") or "05/01/2024"; then, if it follows after
  // a blank or a "T", a time, "19:00[:00[.5]][ PM]"; then a zone, "Z" or "+09[:00]". A text with a
  // zone gives the local time of that moment. Nothing for any other text.
  static std::optional<DateTime> Parse(std::string_view text);

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }

  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfWeek() const;  // Sunday is 0.
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }

  // A date-time of no stated kind counts as being of the other one. Both stop at the range's ends.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // In a pattern, a run of one letter is a field, and its length picks the form:
  //   y year   M month (MMM, MMMM: its name)   d day (ddd, dddd: the weekday)   t AM or PM
  //   H, h hour of 24, of 12   m minute   s second   f, F its fraction   z, K the zone
  // Other characters, and any in quotes or after a backslash, stand for themselves. A pattern of
  // one letter names a standard form ("s" is sortable); write "%d" for a lone field. No pattern is
  // "MM/dd/yyyy HH:mm:ss".
  std::string ToString(std::string_view pattern = {}) const;

  DateTime operator+(TimeSpan span) const {
    return DateTime((TimeSpan(ticks_) + span).Ticks(), kind_);
  }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  bool operator==(DateTime other) const { return ticks_ == other.ticks_; }
  auto operator<=>(DateTime other) const { return ticks_ <=> other.ticks_; }

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace rivelane
