/*
 * Runs Lua snippets that pin down how the boxed 64-bit integers Long and ULong parse text,
 * calculate, compare and shift. The fixture leaves a checking helper and three limits as Lua
 * globals for the tests to build on. A box on the left decides how the bits of a box on the right
 * are read, while plain numbers follow rules of their own.
 */
#include "support/script_test.h"

namespace rivelane {
namespace {

class NumbersTest : public ScriptTest {
 protected:
  // is(box, "Long 5") checks a box's class and its text.
  NumbersTest() {
    // These are globals because later Run calls use them. ALL is text, since 2^64 - 1 does not fit
    // Lua's signed integers.
    Run(R"(
      function is(box, expected) expect(getmetatable(box) .. " " .. tostring(box), expected) end
      MAX, MIN, ALL = math.maxinteger, math.mininteger, "18446744073709551615"
    )");
  }
};

// The last text in the list is MAX + 1, which gives 0 instead of wrapping to MIN.
TEST_F(NumbersTest, TextThatIsNotAFittingIntegerGivesZero) {
  Run(R"(
    is(Long(" -42 "), "Long -42")
    is(ULong("+" .. ALL), "ULong " .. ALL)
    is(ULong("-1"), "ULong 0")
    is(Long(), "Long 0")
    is(Long(nil), "Long 0")
    for _, text in ipairs{"", "12a", "1.5", "1,000", "+-1", "9223372036854775808"} do
      is(Long(text), "Long 0")
    end
  )");
}

// The left box sets the kind of the result: Long(7) / ULong(ALL) reads the divisor as -1 and gives
// -7. Dividing by zero gives 0 and leaves the dividend as the remainder.
TEST_F(NumbersTest, ArithmeticOfBoxesWrapsAndNeverFails) {
  Run(R"(
    is(Long(MAX) + Long(1), "Long " .. MIN)
    is(Long(MAX) * ULong(2), "Long -2")
    is(ULong(0) - Long(1), "ULong " .. ALL)

    for _, case in ipairs{  -- dividend, divisor, quotient, remainder
      {Long(-7), Long(2), "Long -3", "Long -1"},
      {Long(7), Long(0), "Long 0", "Long 7"},
      {Long(MIN), Long(-1), "Long " .. MIN, "Long 0"},
      {Long(7), ULong(ALL), "Long -7", "Long 0"},
      {ULong(7), Long(-1), "ULong 0", "ULong 7"},
      {ULong(ALL), ULong(2), "ULong " .. MAX, "ULong 1"},
    } do
      local dividend, divisor = case[1], case[2]
      is(dividend / divisor, case[3])
      is(_G[getmetatable(dividend)].op_Modulus(dividend, divisor), case[4])
    end
    expect_error("arithmetic", function() return Long(7) % Long(2) end)
  )");
}

// Beside a box on the left, + and - cut the number towards zero, clamp it to the box's range and
// take NaN as 0. With *, / or the number on the left, the result is a plain number.
TEST_F(NumbersTest, APlainNumberIsCutOrMakesTheResultANumber) {
  Run(R"(
    is(Long(10) + 1.9, "Long 11")
    is(ULong(10) + -1.5, "ULong 9")
    is(Long.op_Modulus(Long(10), 4.9), "Long 2")
    is(Long(0) + (MAX - 1), "Long " .. MAX - 1)
    is(Long(0) + 1e300, "Long " .. MAX)
    is(Long(0) + -math.huge, "Long " .. MIN)
    is(ULong(0) + 1e19, "ULong 10000000000000000000")
    is(ULong(0) + math.huge, "ULong " .. ALL)
    is(Long(5) - 0 / 0, "Long 5")

    expect({Long(10) * 1.5, Long(7) / 2, 1.5 + Long(1), 1 - Long(3), 1 / Long(0)},
           {15, 3.5, 2.5, -2, math.huge})
    expect({ULong(ALL) * 1, Long.op_Modulus(-7.5, Long(2))}, {2 ^ 64, -1.5})
  )");
}

// The box goes 10, 10 (1.5 is cut to 1), MAX, 17, 7, 3. Div refuses a plain number, though the /
// operator takes one.
TEST_F(NumbersTest, MethodsChangeTheBoxAndOperatorsDoNot) {
  Run(R"(
    local box = Long(10)
    local sum = box + Long(1)
    box:Mul(1.5)
    is(box, "Long 10")
    box:Add(MAX - 10)
    box:Sub(ULong(MAX - 17))
    box:Remainder(10)
    box:Div(ULong(2))
    is(box, "Long 3")
    is(sum, "Long 11")
    expect_error("expected a Long", box.Div, box, 2)

    box.Value = MIN
    expect(box.Value, MIN)
  )");
}

// Another box is read by its bits, so ULong(5) is less than Long(-1), but a plain -1 keeps its
// value and is smaller. NaN or nil against a box makes all five relations false, yet two nils make
// Less and Greater true.
TEST_F(NumbersTest, ComparisonsReadTheOperandInTheKindOfTheBox) {
  Run(R"(
    local Helper = Ostrand.NumberHelper
    local function relations(box, other)
      local found = {box:Less(other), box:LessOrEquals(other), box:Equals(other),
                     box:GreaterOrEquals(other), box:Greater(other)}
      expect({Helper.Less(box, other), Helper.LessOrEqual(box, other), Helper.Equal(box, other),
              Helper.GreaterOrEqual(box, other), Helper.Greater(box, other)}, found)
      return found
    end
    local less, equal = {true, true, false, false, false}, {false, true, true, true, false}
    local greater, none = {false, false, false, true, true}, {false, false, false, false, false}

    expect(relations(ULong(5), Long(-1)), less)
    expect(relations(Long(5), ULong(ALL)), greater)
    expect(relations(Long(-1), ULong(ALL)), equal)
    expect(relations(Long(2), 2.0), equal)
    expect(relations(ULong(5), -1), greater)
    expect(relations(Long(MAX - 1), MAX), less)
    expect(relations(Long(1), 0 / 0), none)
    expect(relations(Long(1), nil), none)

    expect({Helper.Less(nil, nil), Helper.Greater(), Helper.Less(nil, 1)}, {true, true, false})
    expect({Helper.Less(1.5, ULong(ALL)), Helper.Greater(MAX, MAX - 1), Helper.Less(0.5, 1)},
           {true, true, true})
    expect_error("a string", Long(1).Equals, Long(1), "1")
    expect_error("a string", Helper.Equal, "1", 1)
    expect_error("a Bridge.HandValue", Helper.Equal, Bridge.HandValue(1), Long(1))
  )");
}

// An exponent is accepted only in text that also has a decimal point: "-1.5e1" is read, "1e3" is
// not.
TEST_F(NumbersTest, GetNumberPicksTheKindThatFits) {
  Run(R"(
    local GetNumber = Ostrand.NumberHelper.GetNumber
    expect(GetNumber("-1.5e1"), -15)
    is(GetNumber("5"), "Long 5")
    is(GetNumber(ALL), "ULong " .. ALL)
    for _, text in ipairs{"", "1e3", "1.2.3", "-9223372036854775809"} do expect(GetNumber(text), nil) end
  )");
}

// Masks use the low six bits of the count, so -1 shifts by 63. Bit32 uses five, so 33 shifts by 1,
// and its right shift keeps the sign: -8 becomes -4.
TEST_F(NumbersTest, MasksShiftByTheLowBitsOfTheCount) {
  Run(R"(
    for _, Mask in ipairs{ULong, Bridge.HandValue} do
      expect({Mask(1):ShiftLeft(64).Value, Mask(1):ShiftLeft(65).Value, Mask(1):ShiftLeft(-1).Value,
              Mask(ALL):ShiftRight(63).Value, Mask(6):OR(Mask(3)).Value, Mask(6):AND(Mask(3)).Value},
             {1, 2, MIN, 1, 7, 2})
    end
    local Bit32 = Bridge.Bit32
    expect({Bit32.LShift(1, 32), Bit32.LShift(3, 31), Bit32.RShift(-8, 33), Bit32.Not(0),
            Bit32.And(6, 3), Bit32.XOR(6, 3), Bit32.OR(6, 3)},
           {1, -0x80000000, -4, -1, 2, 5, 7})
  )");
}

// A box too large for a 32-bit parameter raises an error and is not wrapped.
TEST_F(NumbersTest, ABoxServesWhereverAnIntegerIsExpected) {
  Run(R"(
    expect(Bridge.Bit32.OR(Long(4), ULong(1)), 5)
    expect(TimeUtils.UnixTimeStampToDateTime(Long(86400)).Day, 2)
    expect_error("expected -2147483648 to", Bridge.Bit32.Not, Long(MAX))
  )");
}

}  // namespace
}  // namespace rivelane
