/*
 * Makes the tween from the fields on first use and keeps it, so that later calls control the same
 * one, even once it is dead.
 */
#include "engine/motion/tween_animation.h"

#include "engine/motion/tweens.h"

namespace rivelane {

Shared<TweenBase> TweenAnimation::GetTween() {
  if (tween_) return tween_;
  tween_ = Tweens::Start(GetTransform(), property, to, duration);
  tween_->SetDelay(delay)->SetLoops(loops, alternate)->SetAutoKill(auto_kill_)->SetEase(ease);
  if (!curve.Keys().empty()) tween_->SetEase(curve);
  if (isFrom) tween_->From();
  // Tweens play from the moment they are made, so waiting means pausing.
  if (!autoPlay) tween_->Pause();
  return tween_;
}

void TweenAnimation::SetAutoKill(bool kill) {
  auto_kill_ = kill;
  if (tween_) tween_->SetAutoKill(kill);
}

void TweenAnimation::OnDestroy() {
  if (tween_) tween_->Drop();
}

}  // namespace rivelane
