// Chip amounts as the lobby and the table write them, and back. A `unit` goes in front: "$", or "".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/shared.h"

namespace rivelane {

class MoneyPalicy2 {
 public:
  static constexpr std::int64_t N10 = 10;
  static constexpr std::int64_t N100 = 100;
  static constexpr std::int64_t N1K = 1'000;
  static constexpr std::int64_t N10K = 10 * N1K;
  static constexpr std::int64_t N100K = 100 * N1K;
  static constexpr std::int64_t N1M = 1'000 * N1K;
  static constexpr std::int64_t N10M = 10 * N1M;
  static constexpr std::int64_t N100M = 100 * N1M;
  static constexpr std::int64_t N1B = 1'000 * N1M;
  static constexpr std::int64_t N10B = 10 * N1B;
  static constexpr std::int64_t N100B = 100 * N1B;
  static constexpr std::int64_t N1T = 1'000 * N1B;
  static constexpr std::int64_t N10T = 10 * N1T;
  static constexpr std::int64_t N100T = 100 * N1T;
  static constexpr std::int64_t N1000T = 1'000 * N1T;

  // Scripts know these as InvN10 and so on.
  static constexpr float Inv(std::int64_t power) { return 1 / static_cast<float>(power); }

  // "$1,234,567"
  static std::string GetNumberFullString(std::int64_t amount, std::string_view unit);
  // The full form below a million, and the short one from there on.
  static std::string GetNumberSmallToString(std::int64_t amount, std::string_view unit);
  // "-$1.5K"
  static std::string GetNumberToString(std::int64_t amount, std::string_view unit);
  // "-$1.50K"
  static std::string GetNumberToString00(std::int64_t amount, std::string_view unit);

  // The short forms, in Chinese with its own units. They are good to seven digits, the suffix is
  // chosen before rounding (999,999 is "1000K"), and a negative amount is not shortened.
  static std::string MoneyString_NoDollar(std::int64_t amount);
  static std::string MoneyString_00_NoDollar(std::int64_t amount);

  // Reads any of the Western forms; two decimals count. 0 for anything else, or beyond 64 bits.
  static std::int64_t GetMoneyFromString(std::string_view text);

  // The suffixes of MoneyString_NoDollar, which the scripts may change.
  static inline Shared<std::vector<std::string>> KMBT =
      MakeShared<std::vector<std::string>>(std::vector<std::string>{"K", "M", "B", "T"});
};

}  // namespace rivelane
