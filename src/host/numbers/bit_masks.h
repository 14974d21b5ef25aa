// Bit operations for scripts: a box for a 64-bit mask, and functions on 32-bit integers.
#pragma once

#include <cstdint>
#include <string_view>

#include "host/numbers/integer_box.h"

namespace rivelane::Bridge {

// A ULong without its arithmetic and comparisons.
struct HandValue {
  HandValue() = default;
  explicit HandValue(std::uint64_t value) : Value(value) {}
  explicit HandValue(std::string_view text) : Value(ULong(text).Value) {}

  HandValue ShiftLeft(std::int64_t v) const { return HandValue(ULong(Value).ShiftLeft(v).Value); }
  HandValue ShiftRight(std::int64_t v) const { return HandValue(ULong(Value).ShiftRight(v).Value); }
  HandValue OR(HandValue v) const { return HandValue(Value | v.Value); }
  HandValue AND(HandValue v) const { return HandValue(Value & v.Value); }

  std::uint64_t Value = 0;
};

// A shift heeds the low five bits of its count, and to the right it keeps the sign.
struct Bit32 {
  static std::int32_t Not(std::int32_t v) { return ~v; }
  static std::int32_t LShift(std::int32_t v, std::int32_t count) { return v << (count & 31); }
  static std::int32_t RShift(std::int32_t v, std::int32_t count) { return v >> (count & 31); }
  static std::int32_t And(std::int32_t a, std::int32_t b) { return a & b; }
  static std::int32_t XOR(std::int32_t a, std::int32_t b) { return a ^ b; }
  static std::int32_t OR(std::int32_t a, std::int32_t b) { return a | b; }
};

}  // namespace rivelane::Bridge
