// A number that changes over time, drawn through keys: the shape of an ease, or one channel of an
// animation clip.
#pragma once

#include <optional>
#include <vector>

namespace rivelane {

struct CurveKey {
  float time = 0;
  float value = 0;
  // The slopes with which the curve arrives and leaves, in value per unit of time. Where one is
  // not given, the curve heads straight for the neighbouring key.
  std::optional<float> inSlope;
  std::optional<float> outSlope;
  // The value stays as it is until the next key.
  bool hold = false;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<CurveKey> keys) { SetKeys(std::move(keys)); }

  // In order of time.
  const std::vector<CurveKey>& Keys() const { return keys_; }
  // Takes them in any order. Throws an ArgumentError if one holds a number that is not finite.
  void SetKeys(std::vector<CurveKey> keys);

  // The time of the last key, or 0 without one.
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  // Before the first key and after the last, the value of that key. 0 without keys.
  float Evaluate(float time) const;

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace rivelane
