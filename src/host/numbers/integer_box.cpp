/*
 * Implements the wrapping arithmetic, the cut from floating point and the comparison of the 64-bit
 * boxes. The arithmetic methods overwrite Value, while Compare leaves both operands alone and
 * gives the ordering on which the header's Equals, Less and the rest are built.
 */
#include "host/numbers/integer_box.h"

#include <utility>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "reflect/value.h"

namespace rivelane {
namespace {

// Unsigned arithmetic wraps where signed arithmetic is undefined, and gives the same bits.
std::uint64_t Bits(std::integral auto value) { return static_cast<std::uint64_t>(value); }

// The one divisor whose quotient can overflow.
bool IsMinusOne(std::integral auto divisor) { return std::cmp_equal(divisor, -1); }

}  // namespace

template <class T>
IntegerBox<T>::IntegerBox(std::string_view text) : Value(ParseNumber<T>(text).value_or(0)) {}

template <class T>
IntegerBox<T> IntegerBox<T>::IntegerForm(double number) {
  // A negative number goes through the signed type for both kinds, so -1.0 becomes 2^64 - 1 in a
  // ULong. NaN fails the test and takes the other branch.
  return IntegerBox(number < 0 ? static_cast<T>(Truncate<std::int64_t>(number))
                               : Truncate<T>(number));
}

template <class T>
void IntegerBox<T>::Add(IntegerBox other) {
  // The largest Long plus 1 becomes the smallest.
  Value = Bits(Value) + Bits(other.Value);
}

template <class T>
void IntegerBox<T>::Sub(IntegerBox other) {
  Value = Bits(Value) - Bits(other.Value);
}

template <class T>
void IntegerBox<T>::Mul(IntegerBox other) {
  Value = Bits(Value) * Bits(other.Value);
}

template <class T>
void IntegerBox<T>::Div(IntegerBox other) {
  // The smallest Long divided by -1 does not fit, but multiplying wraps it back to itself. A ULong
  // never takes this path, as its 2^64 - 1 is not equal to -1 here.
  if (IsMinusOne(other.Value)) return Mul(other);
  Value = other.Value == 0 ? 0 : Value / other.Value;
}

template <class T>
void IntegerBox<T>::Remainder(IntegerBox other) {
  // The smallest Long % -1 is undefined in C++, so the 0 is given without dividing.
  if (other.Value != 0) Value = IsMinusOne(other.Value) ? 0 : Value % other.Value;
}

template <class T>
std::partial_ordering IntegerBox<T>::Compare(const reflect::Value& other) const {
  if (other.IsNil()) return std::partial_ordering::unordered;
  if (other.Is<Long>()) return Value <=> IntegerBox(other.As<Long>()).Value;
  if (other.Is<ULong>()) return Value <=> IntegerBox(other.As<ULong>()).Value;
  if (other.Is<double>()) return static_cast<double>(Value) <=> other.Raw<double>();
  if (other.Is<std::int64_t>()) {
    const std::int64_t integer = other.Raw<std::int64_t>();
    // Out of range happens only to a ULong compared with a negative integer, so the box is the
    // greater.
    return std::in_range<T>(integer) ? Value <=> static_cast<T>(integer)
                                     : std::strong_ordering::greater;
  }
  throw InvalidCastError(fmt::format("cannot compare a number with {}", reflect::Phrase(other)));
}

// The member templates are defined in this file, so other files can link only to the kinds
// instantiated here.
template struct IntegerBox<std::int64_t>;
template struct IntegerBox<std::uint64_t>;

}  // namespace rivelane
