/*
 * All calls go through one list that is collected on first use, and an animation that has gone
 * since is passed over.
 */
#include "ui/behaviours/tween_animation_helper.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace rivelane {

void TweenAnimationHelper::Play() {
  for (const Ref<TweenAnimation>& animation : Animations()) {
    if (animation) animation->Restart();
  }
}

void TweenAnimationHelper::Stop() {
  for (const Ref<TweenAnimation>& animation : Animations()) {
    if (animation) animation->Pause();
  }
}

void TweenAnimationHelper::OnEnable() {
  if (!IsMaunalPlay) Play();
}

const std::vector<Ref<TweenAnimation>>& TweenAnimationHelper::Animations() {
  if (!animations_) {
    animations_ = GetGameObject().GetComponentsInChildren<TweenAnimation>();
    // A finished tween would otherwise be discarded, and Restart could not play it again.
    for (const Ref<TweenAnimation>& animation : *animations_) animation->SetAutoKill(false);
  }
  return *animations_;
}

float TweenAnimationHelper::Greatest(float TweenAnimation::*field) {
  // Delays of 1 and 0.5 give 1, not their sum; with no animations the result is 0.
  float greatest = 0;
  for (const Ref<TweenAnimation>& animation : Animations()) {
    if (animation) greatest = std::max(greatest, (*animation).*field);
  }
  return greatest;
}

}  // namespace rivelane
