// The nine places that a text, or a group's children, can take in a rectangle.
#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace rivelane {

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The share of the spare room that lies to the left of the content, and the share above it.
inline Vector2 LeadingShare(Alignment alignment) {
  const int place = std::clamp(static_cast<int>(alignment), 0, 8);
  return Vector2(place % 3, place / 3) / 2.0F;
}

}  // namespace rivelane
