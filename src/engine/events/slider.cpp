/*
 * Stretches the fill rectangle's right anchor to the value's share of its range.
 */
#include "engine/events/slider.h"

#include <algorithm>
#include <cmath>

namespace rivelane {

float Slider::GetNormalizedValue() const {
  // With equal limits and a value on them this is 0 / 0, a NaN that clamp would let through; it
  // counts as empty. Reversed limits work: from 10 down to 0, a value of 7.5 gives 0.25.
  const float share = (value - minValue) / (maxValue - minValue);
  return std::isnan(share) ? 0 : std::clamp(share, 0.0F, 1.0F);
}

void Slider::Fill() {
  if (!fillRect) return;
  fillRect->SetAnchorMin({0, 0});
  fillRect->SetAnchorMax({GetNormalizedValue(), 1});
}

}  // namespace rivelane
