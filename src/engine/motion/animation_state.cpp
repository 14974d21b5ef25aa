/*
 * Moves a state's time on by the given seconds times its speed, then wraps it, or clamps it and
 * disables the state at an end.
 */
#include "engine/motion/animation_state.h"

#include <algorithm>
#include <cmath>

namespace rivelane {

void AnimationState::SetTime(float time) {
  time_ = time > 0 ? std::min(time, Length()) : 0;
  time_was_set_ = true;
}

void AnimationState::Advance(float seconds) {
  const double length = Length();
  const bool moves = !std::exchange(time_was_set_, false) && std::isfinite(speed);
  double time = moves ? time_ + double{seconds} * speed : time_;

  if (clip_->loop && moves && length > 0) {
    // With a length of 2, 2.5 wraps to 0.5 and, playing backwards, -0.5 wraps to 1.5.
    time -= std::floor(time / length) * length;
  } else if (speed < 0 ? time <= 0 : time >= length) {
    enabled = false;
  }
  time_ = std::clamp(time, 0.0, length);
}

}  // namespace rivelane
