// The clips of an Animator as an asset, so that they can all be swapped at once: for another
// language, say.
#pragma once

#include <map>
#include <string>

#include "base/shared.h"
#include "engine/motion/animation_clip.h"

namespace rivelane {

class AnimatorController : public Asset {
 public:
  // Under the same name, and sharing the clips.
  virtual Shared<AnimatorController> Copy() const { return MakeShared<AnimatorController>(*this); }

  std::map<std::string, Shared<AnimationClip>> states;
  std::string defaultState;  // Where the animator starts; with none, it waits for Play.
};

// Another controller with some of its clips replaced.
class AnimatorOverrideController : public AnimatorController {
 public:
  AnimatorOverrideController() = default;
  explicit AnimatorOverrideController(Shared<AnimatorController> base) { SetBase(std::move(base)); }

  Shared<AnimatorController> Copy() const override {
    return MakeShared<AnimatorOverrideController>(*this);
  }

  const Shared<AnimatorController>& GetBase() const { return base_; }
  void SetBase(Shared<AnimatorController> base);

  // By the name of the state.
  const std::map<std::string, Shared<AnimationClip>>& GetOverrides() const { return overrides_; }
  void SetOverrides(std::map<std::string, Shared<AnimationClip>> overrides);

 private:
  void Merge();

  Shared<AnimatorController> base_;
  std::map<std::string, Shared<AnimationClip>> overrides_;
  int depth_ = 0;  // The number of override controllers below it.
};

}  // namespace rivelane
