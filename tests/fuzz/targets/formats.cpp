// The input as a composite pattern, as the format of each kind of value, and as a date to read.
#include <limits>

#include "base/format.h"
#include "base/strings.h"
#include "fuzz/fuzz_target.h"

namespace rivelane {
namespace {

// Format allows tens of megabytes, which the fuzzer would spend all its time on.
bool AsksForHugeWidth(std::string_view pattern) {
  for (std::string_view piece : Split(pattern, ",")) {
    const int width = ParseNumber<int>(piece.substr(0, piece.find_first_of(":}"))).value_or(0);
    if (const auto units = std::abs(std::int64_t{width}); units > 1e4 && units < 1e8) return true;
  }
  return false;
}

void Run(std::string_view input) {
  static const FormatArgument values[] = {
      1'500,
      -1234.565,
      DateTime(2024, 2, 29, 23, 5, 9, DateTimeKind::Utc),
      "A♠",
      0,
      0.0995F,
      std::numeric_limits<std::int64_t>::min(),
      std::numeric_limits<std::uint64_t>::max(),
      std::numeric_limits<double>::max(),
      std::numeric_limits<double>::denorm_min(),
      std::numeric_limits<double>::quiet_NaN(),
      DateTime::MinValue(),
      DateTime::MaxValue(),
  };
  if (!AsksForHugeWidth(input))
    Accepts([&] { Format(input, std::span<const FormatArgument>(values)); });
  for (const FormatArgument& value : values) Accepts([&] { value.ToString(input); });

  const std::string escaped = ReplaceAll(ReplaceAll(input, "{", "{{"), "}", "}}");
  Ensure(Format(escaped) == input, "doubled braces stand for themselves");

  if (const auto moment = DateTime::Parse(input)) {
    Ensure(DateTime::Parse(moment->ToString("yyyy-MM-dd HH:mm:ss.fffffff")) == moment,
           "a date reads back from its text");
  }
}

}  // namespace

FuzzTarget FormatsTarget() {
  return {{"{0,6:N0} chips {{{3,-4}}} {1:F2} {6:X16} {2:s}", "#,##0.0#%;(0,,'M');\\0", "G17",
           "dddd, MMM d yyyy h:mm:ss.FFF tt zzz K", "2024-05-01T19:00:00.5+09:00",
           "05/01/2024 7:00 PM"},
          Run};
}

}  // namespace rivelane
