/*
 * Runs the money functions from Lua over tables of amounts and expected texts, in both directions:
 * numbers to shortened or full strings, and typed strings back to whole numbers. Language matters
 * to the shortening, so the Chinese cases call speak before they format. The cases favour the
 * borders, such as the step between two units, negative amounts and the ends of the 64-bit range.
 */
#include "ui/localized_test.h"

namespace rivelane {
namespace {

using MoneyTest = LocalizedTest;

// The unit is chosen before rounding, so 999999 becomes 1000K and not 1M. 1005 is 1.005K and
// rounds up to 1.01K. Negative amounts are not shortened by these two functions: -5000 stays
// "-5000", or "-5,000.00" in the form with two decimals.
TEST_F(MoneyTest, ShortensByThousands) {
  Run(R"(
    for _, case in ipairs({
      {0, "0", "0.00"}, {999, "999", "999.00"}, {1000, "1K", "1.00K"}, {1005, "1.01K", "1.01K"},
      {1500, "1.5K", "1.50K"}, {999999, "1000K", "1,000.00K"}, {2500000, "2.5M", "2.50M"},
      {999999999, "1000M", "1,000.00M"}, {1234567890, "1.23B", "1.23B"},
      {999999999999, "1,000B", "1,000.00B"}, {1234567890123456, "1,234.57T", "1,234.57T"},
      {-5000, "-5000", "-5,000.00"},
    }) do
      expect({MoneyPalicy.MoneyString_NoDollar(case[1]), MoneyPalicy.MoneyString_00_NoDollar(case[1])},
             {case[2], case[3]})
    end
  )");
}

// Units change at the thousands of each larger unit as well: 9990000 is still 999万, while 1e7 is
// 1千万. Past the last unit the number just grows, so 2e18 is 2,000千兆. Lua turns float keys with
// whole values into integers, so 1e7 arrives as an integer. The minus sign goes before the
// currency sign.
TEST_F(MoneyTest, ShortensByTheChineseUnits) {
  Run(R"(
    speak("ChineseSimplified")
    for amount, text in pairs({
      [999] = "999", [5000] = "5千", [12345] = "1.23万", [9990000] = "999万", [1e7] = "1千万",
      [123456789] = "1.23亿", [2.5e11] = "2.5千亿", [1e12] = "1兆", [2e18] = "2,000千兆",
    }) do
      expect(MoneyPalicy.MoneyString_NoDollar(amount), text)
    end
    speak("ChineseTraditional")
    expect(MoneyPalicy.GetNumberToString00(-15000, "$"), "-$1.50萬")
  )");
}

// 9007199254740993 is 2^53 + 1, which a double cannot hold, so the last digit shows that the
// amount stays an integer all the way. The smallest integer has no positive counterpart in 64
// bits, so simply negating it would overflow. GetNumberToString does shorten negative amounts,
// while the small form writes -2000000 in full and shortens from one million up.
TEST_F(MoneyTest, TakesEveryKindOfAmount) {
  Run(R"(
    local Money = MoneyPalicy
    expect(Money.GetNumberFullString(1234567.9, "$"), "$1,234,567")
    expect(Money.GetNumberFullString(0, ""), "0")
    expect(Money.GetNumberFullString(Long("9007199254740993"), ""), "9,007,199,254,740,993")
    expect(Money.GetNumberFullString(math.mininteger, ""), "-9,223,372,036,854,775,808")
    expect(Money.GetNumberToString(math.mininteger, "$"), "-$9,223,372T")
    expect(Money.GetNumberToString(-1500.5, "$"), "-$1.5K")
    expect(Money.GetNumberSmallToString(999999, ""), "999,999")
    expect(Money.GetNumberSmallToString(-2000000, ""), "-2,000,000")
    expect(Money.GetNumberSmallToString(Money.N1M, ""), "1M")
  )");
}

// KMBT counts from 1, so entry 2 is the suffix for millions. Both a changed entry and a new list
// take effect on the next call. A list that is too short fails only when the missing entry is
// needed, and assigning nil raises an error and keeps the old list. The form with two decimals has
// its own suffixes.
TEST_F(MoneyTest, TheScriptsMayChangeTheSuffixes) {
  Run(R"(
    MoneyPalicy.KMBT[2] = " Mio."
    expect(MoneyPalicy.MoneyString_NoDollar(2000000), "2 Mio.")
    MoneyPalicy.KMBT = {" Tsd."}
    expect(MoneyPalicy.MoneyString_NoDollar(2000), "2 Tsd.")
    expect_error("KMBT has no entry 2", MoneyPalicy.MoneyString_NoDollar, 2000000)
    expect(MoneyPalicy.MoneyString_00_NoDollar(2000000), "2.00M")
    expect_error("MoneyPalicy.KMBT: the value is nil, expected a list",
                 function() MoneyPalicy.KMBT = nil end)
    expect(MoneyPalicy.MoneyString_NoDollar(2000), "2 Tsd.")
  )");
}

// Digits after the second decimal are cut, so 2.345M is 2340000. A suffix counts wherever it
// stands: 1K5 reads as 15 thousand, and K wins over M in 2MK. What does not parse or does not fit
// gives 0: 9223372.03T is still in range, 9223372.04T is just above it. The closing loop tries
// each hundredth up to 20.00K, since a product such as 1.15 * 100 falls slightly below 115 in
// doubles.
TEST_F(MoneyTest, ReadsTwoDecimalsExactly) {
  Run(R"(
    local read = MoneyPalicy.GetMoneyFromString
    for text, amount in pairs({
      ["$1,234"] = 1234, ["2.345M"] = 2340000, ["12.5"] = 12, ["-1.5K"] = -1500, ["1K5"] = 15000,
      ["2MK"] = 2000, [" +.5B "] = 500000000, ["0.009K"] = 0, ["0.01K"] = 10, ["1.5e2K"] = 150000,
      ["125e-2M"] = 1250000, ["9223372036854775807"] = math.maxinteger,
      ["-9223372036854775808.9"] = math.mininteger, ["9223372.03T"] = 9223372030000000000,
      ["9223372.04T"] = 0, ["9223372036854775808"] = 0, ["1e999999999"] = 0,
      [""] = 0, ["K"] = 0, ["."] = 0, ["1.5k"] = 0, ["1.2.3"] = 0, ["1e"] = 0, ["--1"] = 0, ["nan"] = 0,
    }) do
      expect({text, read(text)}, {text, amount})
    end
    expect(read(nil), 0)
    for cents = 0, 2000 do
      expect(read(string.format("%d.%02dK", cents // 100, cents % 100)), cents * 10)
    end
  )");
}

}  // namespace
}  // namespace rivelane
