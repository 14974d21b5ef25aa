// Starts tweens and runs them, in game time and in the order of starting:
//
//   Tweens::MoveY(row, 0, 1)->SetDelay(0.3F)->SetEase(Ease::BackOut);
#pragma once

#include <vector>

#include "engine/motion/tween_sequence.h"
#include "engine/motion/value_tween.h"

namespace rivelane {

// A tween goes on while its object is inactive. Its ease is QuadraticOut unless it is given
// another; that of a sequence is Linear.
class Tweens {
 public:
  // Of the local position.
  static Shared<ValueTween> Move(Transform& target, Vector3 to, float seconds);
  static Shared<ValueTween> MoveX(Transform& target, float to, float seconds);
  static Shared<ValueTween> MoveY(Transform& target, float to, float seconds);
  static Shared<ValueTween> MoveAlong(Transform& target, std::vector<Vector3> waypoints,
                                      float seconds);

  static Shared<ValueTween> MoveAnchored(Transform& target, Vector2 to, float seconds);
  static Shared<ValueTween> MoveAnchoredX(Transform& target, float to, float seconds);
  static Shared<ValueTween> MoveAnchoredY(Transform& target, float to, float seconds);
  static Shared<ValueTween> MoveInWorld(Transform& target, Vector3 to, float seconds);
  static Shared<ValueTween> Scale(Transform& target, Vector3 to, float seconds);
  static Shared<ValueTween> Start(Transform& target, TweenProperty property, Vector3 to,
                                  float seconds);

  static Shared<TweenSequence> Sequence();

  // Every tween of that transform, each where it is.
  static void Kill(Transform& target);

 private:
  friend class Engine;

  static void Advance(float seconds);
  static void DropAll();
};

}  // namespace rivelane
