#include "foundation/math_helper.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace rivelane::Helper::Math {

// Both divide in 64 bits, where the smallest int over -1 does not overflow.

int GetGreatestCommonDivisor(int min, int max) {
  while (max != 0) min = std::exchange(max, static_cast<int>(std::int64_t{min} % max));
  return min;
}

Vector2 GetResolutionRatio(int w, int h) {
  const std::int64_t divisor = GetGreatestCommonDivisor(std::min(w, h), std::max(w, h));
  return divisor == 0 ? Vector2(0) : Vector2(w / divisor, h / divisor);
}

}  // namespace rivelane::Helper::Math
