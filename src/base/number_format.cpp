#include "base/number_format.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/strings.h"

namespace rivelane {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kIntegerDigits = 20;
constexpr int kDefaultDecimals = 2;
constexpr int kGroupSize = 3;

// The number 0.digits × 10^point. Rounding these is exact, where rounding a binary number is not.
struct Decimal {
  bool negative = false;
  std::string digits;  // No trailing zeros, so zero has none at all.
  std::int64_t point = 0;

  bool IsZero() const { return digits.empty(); }
  std::string_view Sign() const { return negative && !IsZero() ? "-" : ""; }

  Decimal Significant(std::int64_t count) const {
    Decimal rounded = *this;
    std::string& kept = rounded.digits;
    if (count < std::ssize(digits)) {
      kept.resize(std::max<std::int64_t>(count, 0));
      if (count >= 0 && digits[count] >= '5') {
        kept.resize(kept.find_last_not_of('9') + 1);
        if (kept.empty()) {
          kept = "0";
          ++rounded.point;
        }
        ++kept.back();
      }
    }
    kept.resize(kept.find_last_not_of('0') + 1);
    if (kept.empty()) rounded.point = 0;
    return rounded;
  }

  Decimal Rounded(std::int64_t decimals) const { return Significant(point + decimals); }

  // The digits before the point, filled with zeros to at least `least`.
  std::string Whole(std::int64_t least) const {
    return Digits(point - std::max(point, least), point);
  }

  // The digits after the point, likewise.
  std::string Fraction(std::int64_t least) const {
    return Digits(point, std::max(std::ssize(digits), point + least));
  }

  std::string Digits(std::int64_t from, std::int64_t to) const {
    std::string run;
    for (auto at = from; at < to; ++at)
      run += at >= 0 && at < std::ssize(digits) ? digits[at] : '0';
    return run;
  }
};

bool EndsGroup(std::int64_t digits_to_come) {
  return digits_to_come > 0 && digits_to_come % kGroupSize == 0;
}

// Standard formats.

struct Standard {
  char letter = 'G';  // In upper case.
  bool upper_case = true;
  std::optional<int> precision;
};

// Nothing for a custom format.
std::optional<Standard> ReadStandard(std::string_view format) {
  if (format.empty()) return Standard{};
  const bool upper_case = format[0] >= 'A' && format[0] <= 'Z';
  const bool lower_case = format[0] >= 'a' && format[0] <= 'z';
  const bool digits_follow = format.find_first_not_of("0123456789", 1) == std::string_view::npos;
  if (!(upper_case || lower_case) || !digits_follow || format.size() > 3) return std::nullopt;
  return Standard{.letter = static_cast<char>(upper_case ? format[0] : format[0] - 'a' + 'A'),
                  .upper_case = upper_case,
                  .precision = ParseNumber<int>(format.substr(1))};
}

// Shows every digit that `number` has, and at least `decimals` after the point.
std::string Positional(const Decimal& number, int decimals, bool grouped = false) {
  std::string text(number.Sign());
  const std::string whole = number.Whole(1);
  for (auto to_come = std::ssize(whole); const char digit : whole) {
    text += digit;
    if (EndsGroup(--to_come) && grouped) text += ',';
  }
  const std::string fraction = number.Fraction(decimals);
  return fraction.empty() ? text : text + '.' + fraction;
}

std::string General(const Decimal& exact, int precision, char exponent_letter) {
  constexpr int kLeastPlainExponent = -4;
  Decimal number = exact.Significant(precision);
  const std::int64_t exponent = number.point - 1;
  if (exponent >= kLeastPlainExponent && exponent < precision) return Positional(number, 0);
  number.point = 1;
  return fmt::format("{}{}{:+03}", Positional(number, 0), exponent_letter, exponent);
}

std::string FormatStandard(const Decimal& number, const Standard& format, int type_digits) {
  if (format.letter == 'G') {
    const int precision = format.precision > 0 ? *format.precision : type_digits;
    return General(number, precision, format.upper_case ? 'E' : 'e');
  }
  if (format.letter != 'F' && format.letter != 'N') {
    throw FormatError(fmt::format("\"{}\" is not a format for this number", format.letter));
  }
  const int decimals = format.precision.value_or(kDefaultDecimals);
  return Positional(number.Rounded(decimals), decimals, format.letter == 'N');
}

// Custom formats.

// One section of a custom format.
class Picture {
 public:
  // Takes the section, and the semicolon that ends it, off the front of `format`.
  explicit Picture(std::string_view& format) {
    int commas = 0;
    for (char quote = 0; !format.empty();) {
      const char mark = format.front();
      format.remove_prefix(1);
      if (quote ? mark == quote : mark == '\'' || mark == '"') {
        quote = quote ? '\0' : mark;
      } else if (quote) {
        marks_.push_back({Role::Text, mark});
      } else if (mark == ';') {
        break;
      } else if (mark == '\\' && !format.empty()) {
        marks_.push_back({Role::Text, format.front()});
        format.remove_prefix(1);
      } else if (mark == ',') {
        commas += whole_places_ > 0 && !has_point_;
      } else if (mark == '.') {
        if (!std::exchange(has_point_, true)) marks_.push_back({Role::Point, mark});
      } else if (mark == '0' || mark == '#') {
        if (!has_point_ && std::exchange(commas, 0) > 0) grouped_ = true;
        AddDigit(mark == '0');
      } else {
        if (mark == '%') shift_ += 2;
        marks_.push_back({Role::Text, mark});
      }
    }
    shift_ -= std::int64_t{commas} * kGroupSize;
  }

  bool IsEmpty() const { return marks_.empty(); }

  // The number as this picture shows it.
  Decimal Fit(Decimal number) const {
    number.point += shift_;
    return number.Rounded(decimal_places_);
  }

  // Without the sign.
  std::string Draw(const Decimal& fitted) const {
    const std::string whole = fitted.Whole(least_whole_);
    const std::string fraction = fitted.Fraction(least_decimals_);
    std::string text;
    std::int64_t to_come = std::ssize(whole);
    const auto draw_whole_down_to = [&](std::int64_t place) {
      while (to_come > place) {
        text += whole[whole.size() - to_come];
        if (EndsGroup(--to_come) && grouped_) text += ',';
      }
    };

    std::int64_t place = whole_places_;
    std::size_t decimal = 0;
    for (const auto& [role, mark] : marks_) {
      switch (role) {
        case Role::Text: text += mark; break;
        case Role::WholeDigit: draw_whole_down_to(--place); break;
        case Role::Point:
          draw_whole_down_to(0);
          if (!fraction.empty()) text += '.';
          break;
        case Role::DecimalDigit:
          if (decimal < fraction.size()) text += fraction[decimal++];
          break;
      }
    }
    return text;
  }

 private:
  enum class Role : char { Text, WholeDigit, Point, DecimalDigit };

  void AddDigit(bool always_shown) {
    marks_.push_back({has_point_ ? Role::DecimalDigit : Role::WholeDigit, '\0'});
    if (has_point_) {
      ++decimal_places_;
      if (always_shown) least_decimals_ = decimal_places_;
    } else {
      ++whole_places_;
      if (always_shown || least_whole_ > 0) ++least_whole_;
    }
  }

  std::vector<std::pair<Role, char>> marks_;
  std::int64_t whole_places_ = 0;
  std::int64_t least_whole_ = 0;
  std::int64_t decimal_places_ = 0;
  std::int64_t least_decimals_ = 0;
  std::int64_t shift_ = 0;  // The power of ten that the number is multiplied by.
  bool has_point_ = false;
  bool grouped_ = false;
};

std::string FormatCustom(const Decimal& number, std::string_view format) {
  const Picture positive(format);
  const Picture negative(format);
  const Picture zero(format);

  const bool own_sign = number.negative && !negative.IsEmpty();
  const Picture& picture = own_sign ? negative : positive;
  const Decimal fitted = picture.Fit(number);
  if (fitted.IsZero()) return (zero.IsEmpty() ? positive : zero).Draw(fitted);
  return std::string(own_sign ? "" : fitted.Sign()) + picture.Draw(fitted);
}

template <class Integer>
std::string FormatInteger(Integer integer, std::string_view format) {
  std::string digits = fmt::to_string(integer);
  const bool negative = digits.front() == '-';
  digits.erase(0, negative);
  const auto number = Decimal{negative, digits, std::ssize(digits)}.Significant(kIntegerDigits);

  const std::optional<Standard> standard = ReadStandard(format);
  if (!standard) return FormatCustom(number, format);
  const int least = std::max(standard->precision.value_or(1), 1);
  if (standard->letter == 'D') return std::string(number.Sign()) + number.Whole(least);
  if (standard->letter == 'X') {
    const std::string hex =
        fmt::format("{:0{}X}", static_cast<std::make_unsigned_t<Integer>>(integer), least);
    return standard->upper_case ? hex : ToLower(hex);
  }
  return FormatStandard(number, *standard, kIntegerDigits);
}

std::string FormatFloating(double floating, std::string_view format, int type_digits) {
  if (std::isnan(floating)) return "NaN";
  if (std::isinf(floating)) return floating < 0 ? "-Infinity" : "Infinity";

  // fmt breaks an exact tie toward the even digit, so it is asked for more digits than are kept.
  constexpr int kSpareDigits = 10;
  const std::string scientific =
      fmt::format("{:.{}e}", std::abs(floating), type_digits + kSpareDigits);
  const auto parts = Split(scientific, "e");
  const Decimal exact{floating < 0, ReplaceAll(parts[0], ".", ""), *ParseNumber<int>(parts[1]) + 1};
  const Decimal number = exact.Significant(type_digits);

  const std::optional<Standard> standard = ReadStandard(format);
  return standard ? FormatStandard(number, *standard, type_digits) : FormatCustom(number, format);
}

}  // namespace

std::string FormatNumber(std::int32_t number, std::string_view format) {
  return FormatInteger(number, format);
}

std::string FormatNumber(std::int64_t number, std::string_view format) {
  return FormatInteger(number, format);
}

std::string FormatNumber(std::uint64_t number, std::string_view format) {
  return FormatInteger(number, format);
}

std::string FormatNumber(float number, std::string_view format) {
  return FormatFloating(number, format, kFloatDigits);
}

std::string FormatNumber(double number, std::string_view format) {
  return FormatFloating(number, format, kDoubleDigits);
}

}  // namespace rivelane
