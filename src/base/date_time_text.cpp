// Date-times to and from text, the same in every language.
#include <algorithm>

#include <fmt/format.h>

#include "base/date_time.h"
#include "base/errors.h"
#include "base/strings.h"

namespace rivelane {
namespace {

constexpr auto kNone = std::string_view::npos;
// One tick is 100 nanoseconds, so a second has 10,000,000 of them and seven digits of a fraction,
// read as a whole number, are a count of ticks.
constexpr std::size_t kFractionDigits = 7;

constexpr std::string_view kMonths[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
constexpr std::string_view kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};

constexpr std::pair<std::string_view, std::string_view> kStandardPatterns[] = {
    {"", "MM/dd/yyyy HH:mm:ss"},
    {"G", "MM/dd/yyyy HH:mm:ss"},
    {"g", "MM/dd/yyyy HH:mm"},
    {"d", "MM/dd/yyyy"},
    {"D", "dddd, dd MMMM yyyy"},
    {"t", "HH:mm"},
    {"T", "HH:mm:ss"},
    {"s", "yyyy-MM-ddTHH:mm:ss"},
    {"u", "yyyy-MM-dd HH:mm:ssZ"},
    {"o", "yyyy-MM-ddTHH:mm:ss.fffffffK"},
    {"O", "yyyy-MM-ddTHH:mm:ss.fffffffK"},
};

// Only a text of at most one character is looked up. "d" becomes "MM/dd/yyyy" and an unlisted "H"
// throws, while "%d" and "%H" are long enough to pass through as they are.
std::string_view Expanded(std::string_view pattern) {
  if (pattern.size() > 1) return pattern;
  for (const auto& [name, expansion] : kStandardPatterns) {
    if (name == pattern) return expansion;
  }
  throw FormatError(fmt::format("\"{}\" is not a format for a date", pattern));
}

// The subtraction ignores the kinds, so it gives the plain distance from UTC. The sign comes from
// the whole offset and not from its hours: half an hour behind UTC has 0 hours, yet must print as
// "-00:30". With a run of 1, 2 or 3, three and a half hours behind gives "-3", "-03" or "-03:30".
std::string Zone(DateTime moment, std::size_t run) {
  const TimeSpan offset = moment - moment.ToUniversalTime();
  const std::string hours = fmt::format("{}{:0{}}", offset < TimeSpan() ? '-' : '+',
                                        std::abs(offset.Hours()), std::min<std::size_t>(run, 2));
  return run < 3 ? hours : fmt::format("{}:{:02}", hours, std::abs(offset.Minutes()));
}

// What `run` of the same `letter` stand for.
std::string Field(DateTime moment, char letter, std::size_t run) {
  // The width is at most two, however long the run.
  const auto number = [run](int value) { return fmt::format("{:0{}}", value, run > 1 ? 2 : 1); };
  const auto name = [run](std::string_view full) {
    return std::string(run == 3 ? full.substr(0, 3) : full);
  };
  switch (letter) {
    case 'y':
      // For 2005, "y" gives 5, "yy" gives 05 and "yyyyy" gives 02005.
      return run < 3 ? number(moment.Year() % 100) : fmt::format("{:0{}}", moment.Year(), run);
    case 'M': return run < 3 ? number(moment.Month()) : name(kMonths[moment.Month() - 1]);
    case 'd': return run < 3 ? number(moment.Day()) : name(kWeekdays[moment.DayOfWeek()]);
    case 'H': return number(moment.Hour());
    // Midnight and noon both show as 12: hour 0 gives 11 % 12 + 1 = 12, hour 12 gives 23 % 12 + 1
    // = 12, and hour 13 gives 24 % 12 + 1 = 1.
    case 'h': return number((moment.Hour() + 11) % 12 + 1);
    case 'm': return number(moment.Minute());
    case 's': return number(moment.Second());
    case 't': return std::string(moment.Hour() < 12 ? "AM" : "PM").substr(0, run);
    case 'z': return Zone(moment, run);
    case 'K':
      if (moment.Kind() == DateTimeKind::Local) return Zone(moment, 3);
      return moment.Kind() == DateTimeKind::Utc ? "Z" : "";
    case 'f':
    case 'F': {
      // The fraction is cut, not rounded: 1,290,000 ticks make "1290000", and a run of two gives
      // "12". A run above seven still gives seven digits.
      std::string digits =
          fmt::format("{:07}", moment.Ticks() % TimeSpan::kTicksPerSecond).substr(0, run);
      // If all digits are zeros, find_last_not_of returns npos, and adding 1 wraps it to 0, which
      // leaves an empty text.
      if (letter == 'F') digits.resize(digits.find_last_not_of('0') + 1);
      return digits;
    }
    case '%': return "";
    default: return std::string(run, letter);
  }
}

// Takes the pieces of a date off the front of a text. Once one is missing, the rest is in vain.
class DateReader {
 public:
  explicit DateReader(std::string_view text) : rest_(text) {}

  // The steps run on after a failure, since failed_ stays set and is looked at before any result
  // is used. Text left over at the end is a failure too.
  std::optional<DateTime> Read() {
    const DateTime day = ReadDay();
    // A blank or a "t" commits the text to a time: "2024-05-01z" is midnight UTC, but "2024-05-01
    // z" is refused.
    const TimeSpan time = Take("t") || TakeBlanks() ? ReadTime() : TimeSpan();
    const std::optional<TimeSpan> zone = ReadZone();
    if (failed_ || !rest_.empty()) return std::nullopt;
    // Taking the zone off gives the moment in UTC: 19:00 at +09 is 10:00. The sum has no stated
    // kind, which ToLocalTime counts as UTC.
    return zone ? (day + (time - *zone)).ToLocalTime() : day + time;
  }

 private:
  DateTime ReadDay() {
    // Must be asked before Number takes the digits. Four of them mean year, month, day; otherwise
    // the order is month, day, year.
    const bool year_first = DigitsAhead() == 4;
    const int first = Number(4);
    const std::string_view separator = rest_.substr(0, 1);
    // The same separator has to come again after the second number, so "2024-05/01" fails. At the
    // end of the text it is empty, and the search in it finds nothing.
    Require(separator.find_first_of("-/.") != kNone && Take(separator));
    const int second = Number(2);
    Require(Take(separator) && (year_first || DigitsAhead() == 4));
    const int third = Number(year_first ? 2 : 4);
    // A missing number reads as 0, which must not reach the constructor.
    if (failed_) return {};
    return year_first ? DateTime(first, second, third) : DateTime(third, first, second);
  }

  TimeSpan ReadTime() {
    int hour = Number(2);
    Require(Take(":"));
    const int minute = Number(2);
    const int second = Take(":") ? Number(2) : 0;

    // ".5" becomes "5000000", which is 5,000,000 ticks or half a second. Digits past the seventh
    // are taken off the text but dropped from the value.
    std::string fraction(Take(".") ? rest_.substr(0, DigitsAhead()) : "");
    Take(fraction);
    fraction.resize(kFractionDigits, '0');

    TakeBlanks();
    if (const bool morning = Take("am"); morning || Take("pm")) {
      Require(hour <= 12);
      // 12 am becomes 0, 12 pm becomes 12 and 7 pm becomes 19.
      hour = hour % 12 + (morning ? 0 : 12);
    }
    return DateTime(1, 1, 1, hour, minute, second).TimeOfDay() +
           TimeSpan(*ParseNumber<int>(fraction));
  }

  // Nothing means that no zone is stated, which differs from a zone of zero: only a stated zone
  // has Read convert to local time.
  std::optional<TimeSpan> ReadZone() {
    constexpr int kMostHours = 14;
    TakeBlanks();
    if (Take("z") || Take("gmt")) return TimeSpan();
    const bool behind = Take("-");
    if (!behind && !Take("+")) return std::nullopt;
    const int hours = Number(2);
    // Number stops after two digits, so "+0930" splits into 09 and 30 just as "+09:30" does. The
    // sign then covers both: "-03:30" is -210 minutes.
    const int minutes = Take(":") || DigitsAhead() > 0 ? Number(2) : 0;
    Require(hours <= kMostHours && minutes < 60);
    return TimeSpan::FromMinutes((behind ? -1 : 1) * (hours * 60 + minutes));
  }

  std::size_t DigitsAhead() const {
    return std::min(rest_.find_first_not_of("0123456789"), rest_.size());
  }

  // Digits beyond `most_digits` stay in the text, where the next step trips over them.
  int Number(std::size_t most_digits) {
    const std::string_view digits = rest_.substr(0, std::min(DigitsAhead(), most_digits));
    Require(!digits.empty() && Take(digits));
    return ParseNumber<int>(digits).value_or(0);
  }

  bool Take(std::string_view piece) {
    if (!rest_.starts_with(piece)) return false;
    rest_.remove_prefix(piece.size());
    return true;
  }

  bool TakeBlanks() {
    const bool any = rest_.starts_with(' ');
    rest_ = Trim(rest_);
    return any;
  }

  void Require(bool condition) { failed_ = failed_ || !condition; }

  std::string_view rest_;
  bool failed_ = false;
};

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  try {
    // DateReader only views the lowered text, so the reading must end within this one expression.
    // Lowering is what lets the reader look for "t", "pm" and "z" alone.
    return DateReader(ToLower(Trim(text))).Read();
  } catch (const OutOfRangeError&) {
    return std::nullopt;  // The form of a date, but not one of the calendar's.
  }
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  // Each turn takes one escape, one quoted part or one run off the front, at least one character,
  // so the loop ends. "HH:mm" is taken as "HH", ":" and "mm".
  for (pattern = Expanded(pattern); !pattern.empty();) {
    const char mark = pattern.front();
    std::size_t length = 0;
    if (mark == '\\') {
      length = 2;
      if (length > pattern.size()) throw FormatError("a date pattern ends in a backslash");
      text += pattern[1];
    } else if (mark == '\'' || mark == '"') {
      const std::size_t close = pattern.find(mark, 1);
      if (close == kNone) throw FormatError("a quote in a date pattern has no partner");
      length = close + 1;
      text += pattern.substr(1, close - 1);
    } else {
      length = std::min(pattern.find_first_not_of(mark), pattern.size());
      text += Field(*this, mark, length);
    }
    pattern.remove_prefix(length);
  }
  return text;
}

}  // namespace rivelane
