// Small pieces of arithmetic.
#pragma once

#include "engine/core/math.h"

namespace rivelane::Helper::Math {

// By Euclid's steps, so a negative operand can make it negative.
int GetGreatestCommonDivisor(int min, int max);

// 1920 by 1080 is (16, 9).
Vector2 GetResolutionRatio(int w, int h);

// Unlike std::clamp, this allows `min` above `max`; `min` is tested first.
template <class T>
T Clamp(const T& val, const T& min, const T& max) {
  if (val < min) return min;
  return val <= max ? val : max;
}

}  // namespace rivelane::Helper::Math
