/*
 * Writes whole amounts as text, in full or shortened with a unit, and reads such text back.
 * Shortening runs through ShortForm, which picks the largest scale that the amount reaches,
 * divides by it and adds a letter or, in Chinese, the unit for that divisor; SignedShortForm puts
 * the sign and the caller's unit in front. Reading works on decimal digits: ParseDecimal splits a
 * number into its digits and the place of its point, and GetMoneyFromString moves that point by
 * the zeros of a letter.
 */
#include "ui/text/money_palicy.h"

#include <algorithm>
#include <optional>
#include <span>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/number_format.h"
#include "base/strings.h"
#include "ui/localization/localize_manager.h"

namespace rivelane {
namespace {

using Money = MoneyPalicy2;

// It serves the amounts from its divisor up to the next one.
struct Scale {
  std::int64_t divisor;
  std::string_view format;
};

constexpr std::string_view kPlain = "#.##";
constexpr std::string_view kGrouped = "#,#.##";
constexpr std::string_view kTwoDecimals = "#,0.00";

constexpr std::string_view kLetters = "KMBT";
// Both tables ascend and begin at N1K. ShortForm searches from the end and would run past the
// front if the first divisor were larger than an amount it lets through. Here a position is also
// that of the letter.
constexpr Scale kWestern[] = {
    {Money::N1K, kPlain}, {Money::N1M, kPlain}, {Money::N1B, kGrouped}, {Money::N1T, kGrouped}};
constexpr Scale kChinese[] = {{Money::N1K, kPlain},     {Money::N10K, kPlain},
                              {Money::N10M, kPlain},    {Money::N100M, kGrouped},
                              {Money::N100B, kGrouped}, {Money::N1T, kGrouped},
                              {Money::N1000T, kGrouped}};

enum class Decimals { AtMostTwo, AlwaysTwo };

std::string WesternSuffix(std::size_t position, Decimals decimals) {
  // Two fixed decimals go with the fixed letters. Only the other form heeds KMBT, which may hold
  // fewer entries than there are scales.
  if (decimals == Decimals::AlwaysTwo) return {kLetters[position]};
  if (position < Money::KMBT->size()) return (*Money::KMBT)[position];
  throw OutOfRangeError(fmt::format("KMBT has no entry {}", position + 1));
}

// For a signed amount, or for a magnitude: that of the smallest amount needs all 64 bits.
template <class Amount>
std::string ShortForm(Amount amount, Decimals decimals) {
  const bool fixed = decimals == Decimals::AlwaysTwo;
  // A negative amount also ends here, so only a magnitude is shortened. cmp_less compares by
  // value, even unsigned with signed.
  if (std::cmp_less(amount, Money::N1K)) return FormatNumber(amount, fixed ? kTwoDecimals : "");

  const bool chinese = LocalizeManager::IsChinese();
  const auto scales = chinese ? std::span<const Scale>(kChinese) : kWestern;
  std::size_t position = scales.size() - 1;
  while (std::cmp_less(amount, scales[position].divisor)) --position;

  const auto [divisor, format] = scales[position];
  // 1234567 stops at N1M: 1000000 / 100 is 10000, and the two inverses bring the amount to about
  // 1.23.
  const float value =
      static_cast<float>(amount) * Money::Inv(divisor / Money::N100) * Money::Inv(Money::N100);
  std::string text = FormatNumber(value, fixed ? kTwoDecimals : format);
  if (chinese) return text += LocalizeManager::GetChineseUnit(divisor);
  return text += WesternSuffix(position, decimals);
}

std::string SignedShortForm(std::int64_t amount, std::string_view unit, Decimals decimals) {
  // Negated as unsigned, where the smallest amount does not overflow. Outside Chinese, -1500 with
  // the unit $ and two fixed decimals gives -$1.50K.
  const auto bits = static_cast<std::uint64_t>(amount);
  return fmt::format("{}{}{}", amount < 0 ? "-" : "", unit,
                     ShortForm(amount < 0 ? 0 - bits : bits, decimals));
}

// A number kept in its decimal digits, because 1.15 has no exact binary form.
struct Decimal {
  bool negative = false;
  std::string digits;      // Without leading zeros.
  std::int64_t point = 0;  // How many of them stand before the point; it may lie outside them.
};

// For example, -0012.5e3 has the exponent 3 and its point after 4 digits. Dropping 2 zeros leaves
// the digits 125 with the point at 3 + 4 - 2 = 5, which is -12500.
std::optional<Decimal> ParseDecimal(std::string_view text) {
  Decimal number{.negative = text.starts_with('-')};
  if (number.negative || text.starts_with('+')) text.remove_prefix(1);

  if (const std::size_t mark = text.find_first_of("eE"); mark < text.size()) {
    const std::string_view written = text.substr(mark + 1);
    const std::optional<int> exponent = ParseNumber<int>(written);
    if (!exponent || Trim(written) != written) return std::nullopt;
    number.point = *exponent;
    text = text.substr(0, mark);
  }

  const std::size_t point = std::min(text.find('.'), text.size());
  number.digits = std::string(text).erase(point, 1);
  if (number.digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;

  const std::size_t zeros = std::min(number.digits.find_first_not_of('0'), number.digits.size());
  number.digits.erase(0, zeros);
  number.point += static_cast<std::int64_t>(point) - static_cast<std::int64_t>(zeros);
  return number;
}

}  // namespace

std::string MoneyPalicy2::GetNumberFullString(std::int64_t amount, std::string_view unit) {
  return std::string(unit) + FormatNumber(amount, "#,#0");
}

std::string MoneyPalicy2::GetNumberSmallToString(std::int64_t amount, std::string_view unit) {
  return amount < N1M ? GetNumberFullString(amount, unit) : GetNumberToString(amount, unit);
}

std::string MoneyPalicy2::GetNumberToString(std::int64_t amount, std::string_view unit) {
  return SignedShortForm(amount, unit, Decimals::AtMostTwo);
}

std::string MoneyPalicy2::GetNumberToString00(std::int64_t amount, std::string_view unit) {
  return SignedShortForm(amount, unit, Decimals::AlwaysTwo);
}

std::string MoneyPalicy2::MoneyString_NoDollar(std::int64_t amount) {
  return ShortForm(amount, Decimals::AtMostTwo);
}

std::string MoneyPalicy2::MoneyString_00_NoDollar(std::int64_t amount) {
  return ShortForm(amount, Decimals::AlwaysTwo);
}

std::int64_t MoneyPalicy2::GetMoneyFromString(std::string_view text) {
  constexpr std::int64_t kMaxDigits = 19;
  constexpr std::int64_t kZerosPerLetter = 3;
  constexpr std::int64_t kDecimals = 2;

  // The smallest of the letters counts, wherever it stands.
  const std::size_t letter = kLetters.find_first_of(text);
  const std::int64_t zeros =
      letter < kLetters.size() ? kZerosPerLetter * static_cast<std::int64_t>(letter + 1) : 0;

  std::string bare(text);
  std::erase_if(bare, [](char c) { return c == '$' || c == ',' || Contains(kLetters, {&c, 1}); });
  std::optional<Decimal> number = ParseDecimal(Trim(bare));
  if (!number) return 0;

  const std::int64_t length = number->point + zeros;
  // A value under one has a length of 0 or less. This test must precede the clamp, which needs an
  // upper bound that is not negative, and it keeps a huge exponent from asking for a huge string.
  if (length <= 0 || length > kMaxDigits) return 0;
  // Two decimals of the written number count, and the rest become zeros: 1,234.567K has the digits
  // 1234567 and a length of 7, is cut to 123456 and filled up to 1234560.
  number->digits.resize(std::clamp<std::int64_t>(number->point + kDecimals, 0, length), '0');
  number->digits.resize(length, '0');
  return ParseNumber<std::int64_t>((number->negative ? "-" : "") + number->digits).value_or(0);
}

}  // namespace rivelane
