/*
 * Moves one property of its object along a curve, frame by frame. OnUpdate first counts the delay
 * down; then the step for the play type advances elapsedTime, Progress turns that into a share
 * from 0 to 1, the curve bends the share, and Set writes `from` plus that part of delta. Restart
 * and Backward only prepare the state that the next update reads, and isStop holds everything
 * still.
 */
#include "ui/table/tween.h"

#include <algorithm>

#include "base/errors.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"

namespace rivelane {

void Tween::Restart() {
  isForward = true;
  isStop = false;
  elapsedTime = 0;
  elapsedDelayTime = delay;
  delta = to - from;
}

void Tween::Backward() {
  Restart();
  isForward = false;
  elapsedTime = Length();
  elapsedDelayTime = 0;
}

void Tween::SeekEnd() {
  elapsedTime = Length();
  // Otherwise OnUpdate would only count the delay down. A forward tween that plays once still
  // steps when the clock equals Length, and its progress is held at 1.
  elapsedDelayTime = 0;
  OnUpdate();
  Stop();
}

void Tween::OnCreate() {
  RecordOriginal();
  if (delay > 0) isNeedSetFrom = !FollowsAnother();
  delta = to - from;
}

void Tween::OnEnable() {
  if (isDontAutoStart) return;
  if (isNeedSetFrom) Set(from);
  Restart();
}

void Tween::RecordOriginal() {
  const Transform& transform = GetTransform();
  switch (type) {
    case Type::Scale: original = transform.GetLocalScale(); break;
    case Type::Rotation: original = transform.GetLocalEulerAngles(); break;
    case Type::Position: original = transform.GetLocalPosition(); break;
    case Type::WorldPosition: original = transform.GetPosition(); break;
    case Type::Alpha:
      if (!TargetColor) TargetColor = GetComponent<Graphic>();
      RecordColor();
      break;
  }
}

// Once for each graphic: a script may name one long after the creation.
void Tween::RecordColor() {
  if (TargetColor && std::exchange(origin_graphic_, TargetColor) != TargetColor) {
    originColor = TargetColor->color;
  }
}

// Of several that drive one property in turn, only the first may show its start beforehand.
bool Tween::FollowsAnother() const {
  // With delays of 0.2 and 0.5 on the same type, the second follows the first. Of two equal
  // delays, neither follows the other.
  return std::ranges::any_of(GetGameObject().GetComponents<Tween>(), [&](const Ref<Tween>& other) {
    return other->type == type && other->delay < delay;
  });
}

float Tween::Length() const { return duration > 0 ? duration : 0; }

float Tween::Progress() const {
  if (duration > 0) return std::clamp(elapsedTime / duration, 0.0F, 1.0F);
  return playtype == PlayType::Once && !isForward ? 0 : 1;
}

void Tween::OnUpdate() {
  if (isStop) return;
  const float seconds = Time::DeltaTime();
  if (elapsedDelayTime > 0) {
    elapsedDelayTime -= seconds;
    return;
  }
  switch (playtype) {
    case PlayType::Once: return StepOnce(seconds);
    case PlayType::Loop: return StepLoop(seconds);
    case PlayType::PingPong: return StepPingPong(seconds);
  }
}

void Tween::StepOnce(float seconds) {
  // Tested before the step, so the end is set before it stops: with a duration of 1, 0.9 plus a
  // frame of 0.2 gives 1.1, which counts as 1, and the next frame stops.
  if (isForward ? elapsedTime > Length() : elapsedTime < 0) return Stop();
  elapsedTime += isForward ? seconds : -seconds;
  Set(curve.Evaluate(Progress()));
}

void Tween::StepLoop(float seconds) {
  if (elapsedTime > Length()) {
    // It has been shortened on the way. The start holds for one round before it moves again.
    Restart();
    // Progress holds at 0 while the clock is below zero. The delay set by Restart passes first.
    elapsedTime = -Length();
    return;
  }
  elapsedTime += seconds;
  // The excess is kept: in a round of 1, 0.95 plus 0.1 goes on at 0.05.
  if (elapsedTime > Length()) elapsedTime -= Length();
  Set(curve.Evaluate(Progress()));
}

void Tween::StepPingPong(float seconds) {
  elapsedTime += m_bisPingPong ? -seconds : seconds;
  const float progress = Progress();
  Set(curve.Evaluate(progress));
  if (progress >= 1) m_bisPingPong = true;
  if (progress <= 0) m_bisPingPong = false;
}

void Tween::Set(float f) { Set(from + delta * f); }

void Tween::Set(Vector3 target) {
  // It would fail in every frame.
  if (glm::any(glm::isnan(target)) || glm::any(glm::isinf(target))) {
    Stop();
    throw ArgumentError("a tween takes only finite numbers, and this one has stopped");
  }
  Transform& transform = GetTransform();
  switch (type) {
    case Type::Scale: return transform.SetLocalScale(target);
    case Type::Rotation: return transform.SetLocalEulerAngles(target);
    case Type::Position: return transform.SetLocalPosition(target);
    case Type::WorldPosition: return transform.SetPosition(target);
    case Type::Alpha:
      RecordColor();
      // Red, green and blue come from the record, so changes made to them meanwhile are
      // overwritten.
      if (TargetColor) TargetColor->color = {originColor.r, originColor.g, originColor.b, target.x};
      return;
  }
}

}  // namespace rivelane
