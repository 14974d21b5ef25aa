// A tween that is set up on a template and moves its own object.
#pragma once

#include "engine/motion/value_tween.h"
#include "engine/scene/behaviour.h"

namespace rivelane {

// The tween is made from the fields once: when the component starts, or at the first call before
// that. To be restarted after it has completed, it must not be killed automatically.
class TweenAnimation : public Behaviour {
 public:
  Shared<TweenBase> GetTween();

  void Play() { GetTween()->Play(); }
  void Pause() { GetTween()->Pause(); }
  void Restart() { GetTween()->Restart(); }

  bool GetAutoKill() const { return auto_kill_; }
  void SetAutoKill(bool kill);

  TweenProperty property = TweenProperty::LocalPosition;
  Vector3 to{0};
  bool isFrom = false;  // It runs from `to` to where the template has it.
  float duration = 1;
  float delay = 0;
  Ease ease = Ease::QuadraticOut;
  AnimationCurve curve;  // Takes the place of the ease if it has keys.
  int loops = 1;
  bool alternate = false;
  bool autoPlay = true;

 protected:
  void OnStart() override { GetTween(); }
  void OnDestroy() override;

 private:
  Shared<ValueTween> tween_;
  bool auto_kill_ = true;
};

}  // namespace rivelane
