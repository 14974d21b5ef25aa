/*
 * Checks placeholder filling and the number formats beneath it. Each number row goes through
 * ExpectTexts, which calls ToString on the argument and compares the text. The type of the literal
 * matters, as int, float and double give different digits.
 */
#include "base/format.h"

#include <limits>

#include <gmock/gmock.h>

#include "base/errors.h"

namespace rivelane {
namespace {

// The literal converts to a FormatArgument here and keeps its own type, so 1.005f and 1.005 are
// different cases.
struct Case {
  FormatArgument number;
  std::string_view format;
  std::string_view text;
};

void ExpectTexts(std::initializer_list<Case> cases) {
  for (const auto& [number, format, text] : cases) {
    EXPECT_EQ(number.ToString(format), text) << number.ToString() << " as " << format;
  }
}

TEST(Format, FillsAndAlignsPlaceholders) {
  EXPECT_EQ(Format("{1}{0}{1} {{{2}}}", "a", 'b', true), "bab {True}");
  // Width counts characters, not bytes: "칩" takes three bytes in UTF-8 but still gets two spaces
  // to fill three places. A text longer than its width is not cut, so 1500 stays whole in {0,2}.
  EXPECT_EQ(Format("[{0,6:N0}|{1,-3}|{2}|{0,2}]", 1500, "칩", nullptr), "[ 1,500|칩  ||1500]");
  EXPECT_EQ(Format("{0:HH:mm}", DateTime(2024, 5, 1, 9, 5)), "09:05");
}

TEST(Format, RefusesMalformedPatterns) {
  // Beside broken braces these cover an argument that was not given, {1}, a whole-number format
  // for 1.5, {0:D}, and widths or indexes too large to use.
  for (const char* pattern : {"{", "}", "{0", "{}", "{:0}", "{a}", "{ 0}", "{-0}", "{1}", "{0,}",
                              "{0,x}", "{0:{}", "{0:Q}", "{0:D}", "{0,-2147483648}",
                              "{0,60000000}{0,60000000}", "{99999999999999999999}"}) {
    EXPECT_THROW(Format(pattern, 1.5), FormatError) << pattern;
  }
}

TEST(NumberFormat, StandardFormats) {
  // Halves round away from zero, so -2.5 gives -3, and a result that rounds to zero loses its
  // sign. Without a format a double shows up to 15 digits, so 0.1 + 0.2 reads 0.3, and a float up
  // to 7.
  ExpectTexts({
      {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
      {std::numeric_limits<std::uint64_t>::max(), "", "18446744073709551615"},
      {1200, "", "1200"},
      {0, "D0", "0"},
      {-42, "D4", "-0042"},
      {-1, "X", "FFFFFFFF"},
      {255, "x4", "00ff"},
      {999.995, "N", "1,000.00"},
      {-2.5, "F0", "-3"},
      {-0.004, "F2", "0.00"},
      {0.06, "F1", "0.1"},
      {0.1 + 0.2, "", "0.3"},
      {-0.0, "", "0"},
      {0.0001, "", "0.0001"},
      {0.00001234, "", "1.234E-05"},
      {1e15, "", "1E+15"},
      {12345678.f, "", "1.234568E+07"},
      {12345, "g3", "1.23e+04"},
      {std::numeric_limits<double>::quiet_NaN(), "0.0", "NaN"},
      {-std::numeric_limits<float>::infinity(), "N", "-Infinity"},
  });
}

TEST(NumberFormat, CustomFormats) {
  // Each comma just before the point divides by a thousand: 1234567 becomes 1.234567, then "1.2M".
  // Sections stand for positive, negative and zero; -0.2 rounds to 0 in the second and so takes
  // the third.
  ExpectTexts({
      {5, "00.##", "05"},
      {123, "00.##", "123"},
      {0, "#,#0", "0"},
      {-1234567, "#,#0", "-1,234,567"},
      {999, "#,0.00", "999.00"},
      {0, "#.##", ""},
      {0.5, "#.##", ".5"},
      {12.5, ".0#", "12.5"},
      {999.999, "#.##", "1000"},
      {999.999, "#,#.##", "1,000"},
      {1234567, "0,,.0M", "1.2M"},
      {0.256, "0.#%", "25.6%"},
      {5551234, "000-0000", "555-1234"},
      {-7, "$0 '#0;' \\#", "-$7 #0; #"},
      {-7, "+0;(0);none", "(7)"},
      {-0.2, "+0;(0);none", "none"},
  });
}

TEST(NumberFormat, RoundsFromTheDigitsThatTheTypeHolds) {
  // 1.005f counts as 1.005 by its seven digits and rounds up. Widened to double it is
  // 1.00499999523163 and rounds down to 1.
  ExpectTexts({
      {1.005f, "#.##", "1.01"},
      {1.005, "#.##", "1.01"},
      {double{1.005f}, "#.##", "1"},
      {1234568.5f, "0", "1234569"},
      {16777216.f, "N0", "16,777,220"},
      {1e20, "0", "100000000000000000000"},
  });
}

}  // namespace
}  // namespace rivelane
