/*
 * Builds tweens and steps them through one shared list. Each factory method ends in Enlist, which
 * puts the new tween at the back of that list and hands the same object to the caller. Advance
 * then moves the listed tweens on in that order, and drops the ones that are finished with. Both
 * Advance and Kill walk a copy of the list, because the code that a tween calls may start others.
 */
#include "engine/motion/tweens.h"

#include <utility>

#include "base/immortal.h"
#include "engine/core/log.h"

namespace rivelane {
namespace {

using enum TweenProperty;

constexpr ValueTween::Axes kX{true, false, false};
constexpr ValueTween::Axes kY{false, true, false};
constexpr ValueTween::Axes kXY{true, true, false};

// A type of its own, since Immortal finds its object by type alone.
struct LiveTweens : std::vector<Shared<TweenBase>> {};

template <class T>
Shared<T> Enlist(Shared<T> tween) {
  // The list shares ownership, so a tween plays on when the caller ignores the returned pointer.
  Immortal<LiveTweens>().push_back(tween);
  return tween;
}

Shared<ValueTween> StartOnAxes(Transform& target, TweenProperty property, ValueTween::Axes axes,
                               Vector3 to, float seconds) {
  return Enlist(MakeShared<ValueTween>(target, property, axes, std::vector{to}, seconds));
}

}  // namespace

Shared<ValueTween> Tweens::Move(Transform& target, Vector3 to, float seconds) {
  return Start(target, LocalPosition, to, seconds);
}

Shared<ValueTween> Tweens::MoveX(Transform& target, float to, float seconds) {
  // The number fills all three components, and kX lets only the first one through.
  return StartOnAxes(target, LocalPosition, kX, Vector3(to), seconds);
}

Shared<ValueTween> Tweens::MoveY(Transform& target, float to, float seconds) {
  return StartOnAxes(target, LocalPosition, kY, Vector3(to), seconds);
}

Shared<ValueTween> Tweens::MoveAlong(Transform& target, std::vector<Vector3> waypoints,
                                     float seconds) {
  return Enlist(MakeShared<ValueTween>(target, LocalPosition, ValueTween::kAllAxes,
                                       std::move(waypoints), seconds));
}

Shared<ValueTween> Tweens::MoveAnchored(Transform& target, Vector2 to, float seconds) {
  return StartOnAxes(target, AnchoredPosition, kXY, Vector3(to, 0), seconds);
}

Shared<ValueTween> Tweens::MoveAnchoredX(Transform& target, float to, float seconds) {
  return StartOnAxes(target, AnchoredPosition, kX, Vector3(to), seconds);
}

Shared<ValueTween> Tweens::MoveAnchoredY(Transform& target, float to, float seconds) {
  return StartOnAxes(target, AnchoredPosition, kY, Vector3(to), seconds);
}

Shared<ValueTween> Tweens::MoveInWorld(Transform& target, Vector3 to, float seconds) {
  return Start(target, WorldPosition, to, seconds);
}

Shared<ValueTween> Tweens::Scale(Transform& target, Vector3 to, float seconds) {
  // Qualified because, inside a member of Tweens, plain Scale names this method.
  return Start(target, TweenProperty::Scale, to, seconds);
}

Shared<ValueTween> Tweens::Start(Transform& target, TweenProperty property, Vector3 to,
                                 float seconds) {
  return StartOnAxes(target, property, ValueTween::kAllAxes, to, seconds);
}

Shared<TweenSequence> Tweens::Sequence() { return Enlist(MakeShared<TweenSequence>()); }

void Tweens::Kill(Transform& target) {
  for (const Shared<TweenBase>& tween : LiveTweens(Immortal<LiveTweens>())) {
    if (tween->Target().Get() == &target) tween->Kill();
  }
}

void Tweens::Advance(float seconds) {
  auto& live = Immortal<LiveTweens>();
  // A tween started during this loop joins the list but not the copy, so it first advances in the
  // next call.
  for (const Shared<TweenBase>& tween : LiveTweens(live)) {
    // It would only fail again in every frame.
    if (!Guarded([&] { tween->Advance(seconds); })) tween->Kill();
  }
  // One that is paused, and that nobody else holds, can never play again.
  std::erase_if(live, [](const Shared<TweenBase>& tween) {
    // A count of 1 is the list's own reference. This holds only because the copy above is gone
    // once its loop ends; were it still alive, the count would be 2 or more and idle tweens would
    // stay.
    return !tween->IsAlive() || (!tween->IsPlaying() && tween.use_count() == 1);
  });
}

void Tweens::DropAll() { Immortal<LiveTweens>().clear(); }

}  // namespace rivelane
