// Plays the tween animations on and below its object together, and as often as wanted.
#pragma once

#include <optional>
#include <vector>

#include "engine/motion/tween_animation.h"

namespace rivelane {

class TweenAnimationHelper : public Behaviour {
 public:
  void Play();  // From the start.
  void Stop();  // Where they are.

  // The greatest among them, in seconds.
  float GetDelay() { return Greatest(&TweenAnimation::delay); }
  float GetDuration() { return Greatest(&TweenAnimation::duration); }

  void OnEnable() override;  // Scripts call it too.

  bool IsMaunalPlay = false;  // Otherwise enabling plays them.

 protected:
  void OnCreate() override { Animations(); }

 private:
  // Collected once, at creation or at the first call before that. Some may be gone since.
  const std::vector<Ref<TweenAnimation>>& Animations();
  float Greatest(float TweenAnimation::*field);

  std::optional<std::vector<Ref<TweenAnimation>>> animations_;
};

}  // namespace rivelane
