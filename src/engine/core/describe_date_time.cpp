/*
 * Registers DateTime and TimeSpan with the reflection registry, so that code working through
 * descriptions can construct them, read their parts and apply their operators. A shared template
 * describes what both types have and returns the open description, to which each type then chains
 * its own members. Operators are registered as plain functions under "op_" names. Each Names call
 * follows the constructor or function whose parameters it names, so the two must move together.
 */
#include "base/date_time.h"
#include "engine/describe.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Registry;

// What the two have in common: a count of ticks that orders them, and that a span can move.
template <class T>
reflect::Description<T> DescribeTicks(Registry& registry, std::string_view name) {
  // The chain depends on T, so the first calls need `.template`; without it the `<` after
  // Constructor would be read as less-than. The operators are wrapped in lambdas because an
  // overloaded operator has no single address to pass, and the lambda's parameter types settle
  // which overload is meant.
  return registry.Class<T>(name)
      .template Constructor<>()
      .template Constructor<std::int64_t>()
      .Names("ticks")
      .Property("Ticks", &T::Ticks)
      .Function("op_Addition", [](T a, TimeSpan b) { return a + b; })
      .Names("a, b")
      .Function("op_Subtraction", [](T a, TimeSpan b) { return a - b; })
      .Names("a, b")
      .Function("op_Equality", [](T a, T b) { return a == b; })
      .Names("a, b")
      .Function("op_LessThan", [](T a, T b) { return a < b; })
      .Names("a, b")
      .Function("op_LessThanOrEqual", [](T a, T b) { return a <= b; })
      .Names("a, b");
}

}  // namespace

void DescribeDateTime(Registry& registry) {
  // DateTime ends up with two entries for op_Subtraction: the shared one takes a span from a
  // moment, and the one at the end of this chain takes a moment from a moment. They differ only in
  // their second parameter.
  DescribeTicks<DateTime>(registry, "System.DateTime")
      .Constructor<int, int, int>()
      .Names("year, month, day")
      .Constructor<int, int, int, int, int, int>()
      .Names("year, month, day, hour, minute, second")
      .StaticProperty("Now", DateTime::Now)
      .StaticProperty("UtcNow", DateTime::UtcNow)
      .Property("Year", &DateTime::Year)
      .Property("Month", &DateTime::Month)
      .Property("Day", &DateTime::Day)
      .Property("DayOfWeek", &DateTime::DayOfWeek)
      .Property("Hour", &DateTime::Hour)
      .Property("Minute", &DateTime::Minute)
      .Property("Second", &DateTime::Second)
      .Property("Millisecond", &DateTime::Millisecond)
      .Method("ToLocalTime", &DateTime::ToLocalTime)
      .Method("ToUniversalTime", &DateTime::ToUniversalTime)
      .Method("ToString",
              [](DateTime moment, std::optional<std::string_view> pattern) {
                // The pattern may be left out. A default stands in for it here, so
                // DateTime::ToString receives a string view in either case.
                return moment.ToString(pattern.value_or(""));
              })
      .Names("pattern")
      .Function("op_Subtraction", [](DateTime a, DateTime b) { return a - b; })
      .Names("a, b");

  // With T as TimeSpan, the shared addition and subtraction already take two spans, so negation is
  // the one operator left to add.
  DescribeTicks<TimeSpan>(registry, "System.TimeSpan")
      .Function("FromDays", TimeSpan::FromDays)
      .Names("days")
      .Function("FromHours", TimeSpan::FromHours)
      .Names("hours")
      .Function("FromMinutes", TimeSpan::FromMinutes)
      .Names("minutes")
      .Function("FromSeconds", TimeSpan::FromSeconds)
      .Names("seconds")
      .Function("FromMilliseconds", TimeSpan::FromMilliseconds)
      .Names("milliseconds")
      .Property("Days", &TimeSpan::Days)
      .Property("Hours", &TimeSpan::Hours)
      .Property("Minutes", &TimeSpan::Minutes)
      .Property("Seconds", &TimeSpan::Seconds)
      .Property("Milliseconds", &TimeSpan::Milliseconds)
      .Property("TotalDays", &TimeSpan::TotalDays)
      .Property("TotalHours", &TimeSpan::TotalHours)
      .Property("TotalMinutes", &TimeSpan::TotalMinutes)
      .Property("TotalSeconds", &TimeSpan::TotalSeconds)
      .Property("TotalMilliseconds", &TimeSpan::TotalMilliseconds)
      .Method("ToString", &TimeSpan::ToString)
      .Function("op_UnaryNegation", [](TimeSpan span) { return -span; })
      .Names("span");
}

}  // namespace rivelane
