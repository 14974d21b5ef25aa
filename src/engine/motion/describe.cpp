/*
 * Registers the motion types with the reflection registry under their "Engine." names.
 * DescribeMotion runs three steps: eases and curves, then tweens, then clips and their players.
 * Each step opens a class and chains its members onto it, and a Names call labels the parameters
 * of the constructor, method or function just before it. Where a C++ signature does not fit as it
 * stands, because of an overload, an optional argument or an event passed as a value, a small
 * wrapper adapts it.
 */
#include "engine/describe.h"

#include "engine/motion/animation.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween_animation.h"
#include "engine/motion/tweens.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Registry;
using reflect::WithParameters;

// The ease names are put together from family and form, and their values come from their position
// alone. A change to the order of Ease must therefore be repeated in the lists here, or names
// would silently stand for the wrong ease.
void DescribeEases(Registry& registry) {
  // In the order of Ease.
  std::vector<std::string> names = {"Linear"};
  for (const std::string family : {"Quadratic", "Cubic", "Quartic", "Quintic", "Sinusoidal",
                                   "Exponential", "Circular", "Elastic", "Back", "Bounce"}) {
    // Three names for each family, following Linear at 0. "CubicOut" has one family before it and
    // is the second form, so it lands at 1 + 3 + 1 = 5, the value of Ease::CubicOut.
    for (const char* form : {"In", "Out", "InOut"}) names.push_back(family + form);
  }
  // The pairs hold views into the strings of `names`. That list must be complete by now and stay
  // untouched until the registration is done, since growing it could move the strings and leave
  // the views dangling.
  std::vector<std::pair<std::string_view, Ease>> eases;
  eases.reserve(names.size());
  // The size before the insertion is the value of the new entry: "Linear" gets 0 and
  // "BounceInOut", the last of 31, gets 30.
  for (const std::string& name : names) eases.emplace_back(name, static_cast<Ease>(eases.size()));
  registry.Enum<Ease>("Engine.Ease", eases);

  registry.Class<CurveKey>("Engine.CurveKey")
      .Record()
      .Field("time", &CurveKey::time)
      .Field("value", &CurveKey::value)
      .Field("inSlope", &CurveKey::inSlope)
      .Field("outSlope", &CurveKey::outSlope)
      .Field("hold", &CurveKey::hold);

  // The keys are reached through the getter and setter, so a write from the registry goes through
  // SetKeys, as it does in C++.
  registry.Class<AnimationCurve>("Engine.AnimationCurve")
      .Record()
      .Constructor<std::vector<CurveKey>>()
      .Names("keys")
      .Field("keys", &AnimationCurve::Keys, &AnimationCurve::SetKeys)
      .Method("Evaluate", &AnimationCurve::Evaluate)
      .Names("time");
}

// Makes the event a template parameter, so that each event gets a function of its own that takes
// just the tween and the callback. On<TweenEvent::Kill>, for one, is registered as "OnKill". A new
// TweenEvent needs another such line in DescribeTweens to be reachable by name.
template <TweenEvent kEvent>
Shared<TweenBase> On(TweenBase& tween, std::function<void()> callback) {
  return tween.On(kEvent, std::move(callback));
}

void DescribeTweens(Registry& registry) {
  // SetEase is registered three times under one name. A bare &TweenBase::SetEase would be
  // ambiguous, so WithParameters picks the overload by its parameter type: an ease, a function or
  // a curve.
  registry.Class<TweenBase>("Engine.TweenBase")
      .Property("isAlive", &TweenBase::IsAlive)
      .Property("isPlaying", &TweenBase::IsPlaying)
      .Property("isComplete", &TweenBase::IsComplete)
      .Property("duration", &TweenBase::Duration)
      .Method("SetEase", WithParameters<Ease>(&TweenBase::SetEase))
      .Names("ease")
      .Method("SetEase", WithParameters<TweenBase::EaseFunction>(&TweenBase::SetEase))
      .Names("ease(progress)")
      .Method("SetEase", WithParameters<AnimationCurve>(&TweenBase::SetEase))
      .Names("curve")
      .Method("SetDelay", &TweenBase::SetDelay)
      .Names("seconds")
      .Method("SetLoops",
              [](TweenBase& self, int count, std::optional<bool> alternate) {
                // An absent `alternate` counts as false, so every pass then runs forward.
                return self.SetLoops(count, alternate.value_or(false));
              })
      .Names("count, alternate")
      .Method("SetAutoKill", &TweenBase::SetAutoKill)
      .Names("kill")
      .Method("OnStart", On<TweenEvent::Start>)
      .Names("callback")
      .Method("OnPlay", On<TweenEvent::Play>)
      .Names("callback")
      .Method("OnUpdate", On<TweenEvent::Update>)
      .Names("callback")
      .Method("OnStepComplete", On<TweenEvent::StepComplete>)
      .Names("callback")
      .Method("OnComplete", On<TweenEvent::Complete>)
      .Names("callback")
      .Method("OnPause", On<TweenEvent::Pause>)
      .Names("callback")
      .Method("OnRewind", On<TweenEvent::Rewind>)
      .Names("callback")
      .Method("OnKill", On<TweenEvent::Kill>)
      .Names("callback")
      .Method("OnWaypointChange", &TweenBase::OnWaypoint)
      .Names("callback(index)")
      .Method("Play", &TweenBase::Play)
      .Method("Pause", &TweenBase::Pause)
      .Method("Rewind", &TweenBase::Rewind)
      .Method("Restart", &TweenBase::Restart)
      .Method("Kill", &TweenBase::Kill);

  // The options, controls and callbacks come from TweenBase, named here as the base; only From is
  // added.
  registry.Class<ValueTween, TweenBase>("Engine.ValueTween")
      .Method("From",
              [](ValueTween& self, std::optional<bool> relative) {
                // As with SetLoops, the argument may be left out and is then false.
                return self.From(relative.value_or(false));
              })
      .Names("relative");

  // These methods give back the sequence, so that filling can be chained. The inherited options
  // are declared to return a TweenBase, which has none of them, so in a typed chain the filling
  // comes first.
  registry.Class<TweenSequence, TweenBase>("Engine.TweenSequence")
      .Method("Then", &TweenSequence::Then)
      .Names("tween")
      .Method("ThenWait", &TweenSequence::ThenWait)
      .Names("seconds")
      .Method("ThenCall", &TweenSequence::ThenCall)
      .Names("callback")
      .Method("With", &TweenSequence::With)
      .Names("tween");

  // Static functions, hence Function instead of Method: they are called without an instance, and
  // the object to move is passed as `target`.
  registry.Class<Tweens>("Engine.Tweens")
      .Function("Move", Tweens::Move)
      .Names("target, to, seconds")
      .Function("MoveX", Tweens::MoveX)
      .Names("target, to, seconds")
      .Function("MoveY", Tweens::MoveY)
      .Names("target, to, seconds")
      .Function("MoveAlong", Tweens::MoveAlong)
      .Names("target, waypoints, seconds")
      .Function("MoveAnchored", Tweens::MoveAnchored)
      .Names("target, to, seconds")
      .Function("MoveAnchoredX", Tweens::MoveAnchoredX)
      .Names("target, to, seconds")
      .Function("MoveAnchoredY", Tweens::MoveAnchoredY)
      .Names("target, to, seconds")
      .Function("MoveInWorld", Tweens::MoveInWorld)
      .Names("target, to, seconds")
      .Function("Scale", Tweens::Scale)
      .Names("target, to, seconds")
      .Function("Sequence", Tweens::Sequence)
      .Function("Kill", Tweens::Kill)
      .Names("target");

  // Unlike the eases, each value is paired with its name by hand, so the order here is free. A new
  // property needs a pair of its own.
  registry.Enum<TweenProperty>("Engine.TweenProperty",
                               {{"LocalPosition", TweenProperty::LocalPosition},
                                {"AnchoredPosition", TweenProperty::AnchoredPosition},
                                {"WorldPosition", TweenProperty::WorldPosition},
                                {"Scale", TweenProperty::Scale}});

  // GetTween reads the plain fields once, when it makes the tween, so writing them later does not
  // change a tween that exists. "autoKill" has accessors because its setter also passes the value
  // on to that tween. Reading "tween" makes the tween if there is none yet.
  registry.Class<TweenAnimation, Behaviour>("Engine.TweenAnimation")
      .Field("property", &TweenAnimation::property)
      .Field("to", &TweenAnimation::to)
      .Field("isFrom", &TweenAnimation::isFrom)
      .Field("duration", &TweenAnimation::duration)
      .Field("delay", &TweenAnimation::delay)
      .Field("ease", &TweenAnimation::ease)
      .Field("curve", &TweenAnimation::curve)
      .Field("loops", &TweenAnimation::loops)
      .Field("alternate", &TweenAnimation::alternate)
      .Field("autoPlay", &TweenAnimation::autoPlay)
      .Field("autoKill", &TweenAnimation::GetAutoKill, &TweenAnimation::SetAutoKill)
      .Property("tween", &TweenAnimation::GetTween)
      .Method("Play", &TweenAnimation::Play)
      .Method("Pause", &TweenAnimation::Pause)
      .Method("Restart", &TweenAnimation::Restart);
}

// Registers what Animation and Animator have in common and returns the open description, so that
// the caller can chain its own fields. Both name Behaviour as their base, and ClipPlayer itself
// gets no name in the registry.
template <class Player>
reflect::Description<Player> DescribePlayer(Registry& registry, std::string_view name) {
  return registry.Class<Player, Behaviour>(name)
      .Property("isPlaying", &Player::IsPlaying)
      .Method("Play", &Player::Play)
      .Names("name")
      .Method("Stop", &Player::Stop);
}

void DescribeClips(Registry& registry) {
  // The track shows its curve's keys directly as "keys" and not the curve as an object. The getter
  // and setter unwrap and refill the curve.
  registry.Class<AnimationTrack>("Engine.AnimationTrack")
      .Record()
      .Field("path", &AnimationTrack::path)
      .Field("component", &AnimationTrack::component)
      .Field("field", &AnimationTrack::field)
      .Field(
          "keys", [](const AnimationTrack& self) { return self.curve.Keys(); },
          [](AnimationTrack& self, std::vector<CurveKey> keys) {
            self.curve.SetKeys(std::move(keys));
          });

  registry.Class<AnimationClip, Asset>("Engine.AnimationClip")
      .Record()
      .TemplateField("tracks", &AnimationClip::Tracks, &AnimationClip::SetTracks)
      .Field("loop", &AnimationClip::loop)
      .Property("length", &AnimationClip::Length);

  // "enabled" is bound to the bare flag, so setting it bypasses Play: other states are not stopped
  // and the time is not moved to the start. Several states can thus be enabled at once, and
  // ClipPlayer then samples them in list order, the later ones on top.
  registry.Class<AnimationState>("Engine.AnimationState")
      .Property("name", &AnimationState::Name)
      .Property("clip", &AnimationState::Clip)
      .Property("length", &AnimationState::Length)
      .Property("time", &AnimationState::GetTime, &AnimationState::SetTime)
      .Property("normalizedTime", &AnimationState::GetNormalizedTime,
                &AnimationState::SetNormalizedTime)
      .Property("speed", &AnimationState::speed)
      .Property("enabled", &AnimationState::enabled);

  DescribePlayer<Animation>(registry, "Engine.Animation")
      .Field("clips", &Animation::Clips, &Animation::SetClips)
      .Field("playAutomatically", &Animation::playAutomatically);

  registry.Class<AnimatorController, Asset>("Engine.AnimatorController")
      .Record()
      .TemplateField("states", &AnimatorController::states)
      .TemplateField("defaultState", &AnimatorController::defaultState);

  using Override = AnimatorOverrideController;
  // "states" and "defaultState" are plain fields of the base class, while "base" and "overrides"
  // are written through their setters.
  registry.Class<Override, AnimatorController>("Engine.AnimatorOverrideController")
      .Record()
      .TemplateField("base", &Override::GetBase, &Override::SetBase)
      .TemplateField("overrides", &Override::GetOverrides, &Override::SetOverrides);

  DescribePlayer<Animator>(registry, "Engine.Animator")
      .Field("controller", &Animator::GetController, &Animator::SetController);
}

}  // namespace

// Eases and curves come first because tweens and clips use them as parameter and field types.
void DescribeMotion(Registry& registry) {
  DescribeEases(registry);
  DescribeTweens(registry);
  DescribeClips(registry);
}

}  // namespace rivelane
