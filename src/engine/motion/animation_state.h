// How far one player has come in one clip.
#pragma once

#include <string>
#include <utility>

#include "base/shared.h"
#include "engine/motion/animation_clip.h"

namespace rivelane {

class AnimationState {
 public:
  AnimationState(std::string name, Shared<AnimationClip> clip)
      : name_(std::move(name)), clip_(std::move(clip)) {}

  const std::string& Name() const { return name_; }
  const Shared<AnimationClip>& Clip() const { return clip_; }
  float Length() const { return clip_->Length(); }

  // In seconds, from 0 to the length. A time that is set is shown as it is in the next frame, and
  // setting the end ends the clip there, even one that loops.
  float GetTime() const { return time_; }
  void SetTime(float time);
  // The same, from 0 to 1.
  float GetNormalizedTime() const { return Length() > 0 ? time_ / Length() : 1; }
  void SetNormalizedTime(float time) { SetTime(time * Length()); }

  // At the end of a clip that does not loop, it disables itself.
  void Advance(float seconds);

  bool enabled = false;
  float speed = 1;  // Below 0 it plays backwards.

 private:
  std::string name_;
  Shared<AnimationClip> clip_;
  float time_ = 0;
  bool time_was_set_ = false;
};

}  // namespace rivelane
