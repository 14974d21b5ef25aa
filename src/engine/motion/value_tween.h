// A tween that takes one of a transform's values from where it is to where it should be, straight
// or by way of waypoints.
#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/transform.h"

namespace rivelane {

enum class TweenProperty { LocalPosition, AnchoredPosition, WorldPosition, Scale };

// The start is read when its delay runs out. When its target is destroyed, it ends without a word:
// no error and no callback.
class ValueTween : public TweenBase {
 public:
  // The axes that it leaves alone are free for scripts and other tweens.
  using Axes = glm::bvec3;
  static constexpr Axes kAllAxes{true, true, true};

  // The last waypoint is the end. They are counted from 1, and passed at an even speed.
  ValueTween(Transform& target, TweenProperty property, Axes axes, std::vector<Vector3> waypoints,
             float duration);

  // Turns it round before it starts: the value jumps to the end that was given, and runs from there
  // to where it was. With `relative`, that end is an offset from where it was.
  Shared<ValueTween> From(bool relative = false);

 private:
  void Begin() override;
  void Show(float progress) override;
  void Undo() override;
  Ref<Transform> Target() const override { return target_; }
  bool HasLostTarget() const override { return !target_; }

  Vector3 Read() const;
  void Write(Vector3 value) const;
  void Measure();

  Ref<Transform> target_;
  TweenProperty property_;
  Axes axes_;
  std::vector<Vector3> route_;  // Lacks its start until that is known.
  std::vector<double> marks_;   // The progress at each point of the route; empty until then.
  int reached_ = 0;
};

}  // namespace rivelane
