// Long and ULong: the boxes in which scripts keep identifiers, chip amounts and card masks exact.
// Their arithmetic never fails: it wraps, and dividing by zero gives 0 and leaves the dividend as
// the remainder.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace rivelane {
namespace reflect {
class Value;
}

template <class T>
struct IntegerBox {
  IntegerBox() = default;
  constexpr explicit IntegerBox(T value) : Value(value) {}
  // 0 unless the text is a decimal integer that fits.
  explicit IntegerBox(std::string_view text);
  // The other kind's 64 bits, read as this kind.
  template <class Other>
  constexpr explicit IntegerBox(IntegerBox<Other> other) : Value(static_cast<T>(other.Value)) {}

  // Cut toward zero; one that does not fit saturates, and NaN is 0. A negative number keeps its
  // signed bits even in a ULong, so that adding -1.0 subtracts one.
  static IntegerBox IntegerForm(double number);

  void Add(IntegerBox other);
  void Sub(IntegerBox other);
  void Mul(IntegerBox other);
  void Div(IntegerBox other);
  void Remainder(IntegerBox other);

  // A box is read as this kind, an integer is compared exactly and any other number in floating
  // point. Nil and NaN are unordered; anything else is an InvalidCastError.
  std::partial_ordering Compare(const reflect::Value& other) const;

  bool Equals(const reflect::Value& other) const { return std::is_eq(Compare(other)); }
  bool Less(const reflect::Value& other) const { return std::is_lt(Compare(other)); }
  bool LessOrEquals(const reflect::Value& other) const { return std::is_lteq(Compare(other)); }
  bool Greater(const reflect::Value& other) const { return std::is_gt(Compare(other)); }
  bool GreaterOrEquals(const reflect::Value& other) const { return std::is_gteq(Compare(other)); }

  // For masks. A shift heeds the low six bits of its count.
  IntegerBox ShiftLeft(std::int64_t v) const
    requires std::unsigned_integral<T>
  {
    return IntegerBox(Value << (v & 63));
  }
  IntegerBox ShiftRight(std::int64_t v) const
    requires std::unsigned_integral<T>
  {
    return IntegerBox(Value >> (v & 63));
  }
  IntegerBox OR(IntegerBox v) const { return IntegerBox(Value | v.Value); }
  IntegerBox AND(IntegerBox v) const { return IntegerBox(Value & v.Value); }

  std::string ToString() const { return std::to_string(Value); }

  T Value = 0;
};

using Long = IntegerBox<std::int64_t>;
using ULong = IntegerBox<std::uint64_t>;

}  // namespace rivelane
