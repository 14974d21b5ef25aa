/*
 * Gives ClipPlayer a state for each name in a controller that has a clip, and plays the default
 * one on enabling.
 */
#include "engine/motion/animator.h"

#include <utility>

namespace rivelane {

void Animator::SetController(Shared<AnimatorController> controller) {
  std::vector<Shared<AnimationState>> states;
  if (controller) {
    for (const auto& [name, clip] : controller->states) {
      if (clip) states.push_back(MakeShared<AnimationState>(name, clip));
    }
  }
  SetStates(std::move(states));
  controller_ = std::move(controller);
  // Comes after controller_ is stored, since OnEnable reads it.
  if (IsActiveAndEnabled()) OnEnable();
}

void Animator::OnEnable() {
  if (controller_) Play(controller_->defaultState);
}

}  // namespace rivelane
