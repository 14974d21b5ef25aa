// A value animation that drives one property of its own object and starts when it is enabled. It is
// set up by fields, on a template or by a script; engine/motion/tweens.h is for one-off movements.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/motion/animation_curve.h"
#include "engine/scene/behaviour.h"

namespace rivelane {

class Tween : public Behaviour {
 public:
  enum class Type { Scale, Rotation, Position, Alpha, WorldPosition };
  enum class PlayType { Once, Loop, PingPong };

  bool IsPlay() const { return !isStop; }
  // After the delay. Unlike enabling, it does not show `from` meanwhile.
  void Restart();
  // From the end, without delay. Only a tween that plays once heeds the direction.
  void Backward();
  void Stop() { isStop = true; }
  // Takes a last step from the end, unless it has stopped already.
  void SeekEnd();

  void DontAutoStart() { isDontAutoStart = true; }
  void AutoStart() { isDontAutoStart = false; }

  void OnEnable() override;  // Scripts call it too.

  Type type = Type::Scale;
  PlayType playtype = PlayType::Once;
  AnimationCurve curve;  // From progress to the share of the way. Without keys, nothing moves.
  Vector3 original{0};   // What the property was at creation.
  Vector3 from{0};       // An alpha is the first component.
  Vector3 to{0};
  float duration = 0;  // In seconds, like the delay. With none, it jumps to its end.
  float delay = 0;
  float endValue = 1;         // For the scripts' own use.
  bool isNeedSetFrom = true;  // Whether enabling shows `from` at once.
  Ref<Graphic> TargetColor;   // Whose alpha it drives; by default the one on its own object.

 protected:
  void OnCreate() override;

  virtual void Set(float f);
  virtual void Set(Vector3 target);

 private:
  void OnUpdate() override;

  void RecordOriginal();
  void RecordColor();
  bool FollowsAnother() const;
  float Length() const;
  float Progress() const;

  void StepOnce(float seconds);
  void StepLoop(float seconds);
  void StepPingPong(float seconds);

  Vector3 delta{0};
  Color originColor;
  Ref<Graphic> origin_graphic_;  // Whose colour that is.
  float elapsedTime = 0;
  float elapsedDelayTime = 0;  // Counts down.
  bool isStop = false;
  bool isDontAutoStart = false;
  bool isForward = true;
  bool m_bisPingPong = false;  // On the way back.
};

}  // namespace rivelane
