/*
 * Keeps keys sorted by time and evaluates the curve between two neighbours as a cubic Hermite
 * segment.
 */
#include "engine/motion/animation_curve.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/spline.hpp>

#include "base/errors.h"

namespace rivelane {
namespace {

bool IsUsable(const CurveKey& key) {
  return std::isfinite(key.time) && std::isfinite(key.value) &&
         std::isfinite(key.inSlope.value_or(0)) && std::isfinite(key.outSlope.value_or(0));
}

}  // namespace

void AnimationCurve::SetKeys(std::vector<CurveKey> keys) {
  if (!std::ranges::all_of(keys, IsUsable)) throw ArgumentError("a curve's keys must be finite");
  // Stable, so keys that share a time keep their given order, and the last of them sets the value
  // from that time on.
  std::ranges::stable_sort(keys, {}, &CurveKey::time);
  keys_ = std::move(keys);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys_, time, {}, &CurveKey::time);
  if (next == keys_.begin()) return next->value;
  const CurveKey& last = *std::prev(next);
  if (next == keys_.end() || last.hold) return last.value;

  // Never 0, since upper_bound puts next strictly after the time asked for, and last is not after
  // it.
  const double span = double{next->time} - last.time;
  const double rise = double{next->value} - last.value;
  const auto tangent = [&](std::optional<float> slope) {
    // The segment is measured from 0 to 1, so a slope of 3 over a span of 2 gives a tangent of 6.
    return glm::dvec1(slope ? *slope * span : rise);
  };
  return glm::hermite(glm::dvec1(last.value), tangent(last.outSlope), glm::dvec1(next->value),
                      tangent(next->inSlope), (double{time} - last.time) / span)
      .x;
}

}  // namespace rivelane
