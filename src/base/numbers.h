// Conversions between numbers that C++ leaves undefined.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace rivelane {

// Cuts toward zero. A number that does not fit gives the nearest one that does, and NaN gives 0.
template <std::integral T>
T Truncate(double number) {
  using Limits = std::numeric_limits<T>;
  if (std::isnan(number)) return 0;
  if (number <= static_cast<double>(Limits::min())) return Limits::min();
  if (number >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<T>(number);
}

}  // namespace rivelane
