// What every tween has, whatever it moves: a delay, an ease, loops, controls and callbacks. Tweens
// are made and run by `Tweens`, and play from the moment they are made.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "base/shared.h"
#include "engine/motion/animation_curve.h"
#include "engine/motion/ease.h"
#include "reflect/ref.h"

namespace rivelane {

class Transform;

// Within one frame, they come in this order.
enum class TweenEvent {
  Start,         // Once in its life, when its delay first runs out.
  Play,          // Each time it gets going: at the start, after a pause, after a restart.
  Update,        // Each frame in which it has moved.
  StepComplete,  // Each frame in which a loop has ended, the last included.
  Complete,
  Pause,
  Rewind,
  Kill,
};

// A callback may do anything to its tween. One that fails is logged, and the tween goes on.
class TweenBase : public std::enable_shared_from_this<TweenBase> {
 public:
  using EaseFunction = std::function<float(float progress)>;
  static constexpr int kForever = -1;

  virtual ~TweenBase() = default;

  // The options give the tween back, so that calls chain.
  Shared<TweenBase> SetEase(Ease ease);
  Shared<TweenBase> SetEase(EaseFunction ease);
  // The curve is stretched so that its last key falls on the tween's end.
  Shared<TweenBase> SetEase(AnimationCurve curve);
  Shared<TweenBase> SetDelay(float seconds);
  // `count` is the number of passes, or kForever. With `alternate`, every second one runs back.
  Shared<TweenBase> SetLoops(int count, bool alternate);
  // Whether it is killed when it completes, as it is unless told otherwise.
  Shared<TweenBase> SetAutoKill(bool kill);
  // Each replaces the callback given before.
  Shared<TweenBase> On(TweenEvent event, std::function<void()> callback);
  Shared<TweenBase> OnWaypoint(std::function<void(int index)> callback);

  void Play();
  void Pause();
  // Puts back what it has moved, and pauses before its delay.
  void Rewind();
  void Restart();
  // Ends it for good, where it is.
  void Kill();
  // The same, without a callback.
  void Drop();

  bool IsAlive() const { return alive_; }
  bool IsPlaying() const { return playing_; }
  bool IsComplete() const { return complete_; }
  // Of one pass, in seconds.
  float Duration() const { return duration_; }

 protected:
  explicit TweenBase(float duration, Ease ease = Ease::Linear);

  // Called before the first Show.
  virtual void Begin() {}
  // `progress` is eased, so it may lie outside 0..1.
  virtual void Show(float progress) = 0;
  // Puts everything back as it was before the first Show.
  virtual void Undo() = 0;
  virtual Ref<Transform> Target() const { return nullptr; }
  virtual bool HasLostTarget() const { return false; }
  virtual void Release();

  // False if the callback has killed or rewound the tween, so that the frame's work is void.
  bool ReportWaypoint(int index);

 private:
  friend class Tweens;
  friend class TweenSequence;

  // Seconds from the start of the delay to the end of the last pass.
  double EndTime() const;
  float EasedProgress(double progress) const;
  void RequireOwnClock() const;

  void Advance(float seconds);
  // Goes to `time` seconds after the start of the delay, forward or back.
  void Seek(double time);
  bool ShowPass(double pass, double progress);
  void Reset();
  bool Raise(TweenEvent event);
  // After calling out: whether it still has its target, and was neither killed nor rewound.
  bool GoesOn(unsigned run);

  double duration_;
  double delay_ = 0;
  int loops_ = 1;
  bool alternate_ = false;
  bool auto_kill_ = true;
  EaseFunction ease_;  // Linear if empty.
  std::array<std::function<void()>, static_cast<int>(TweenEvent::Kill) + 1> callbacks_;
  std::function<void(int)> on_waypoint_;

  double time_ = 0;
  double pass_ = 0;   // The pass last shown, counted from 0.
  unsigned run_ = 0;  // Changes when it is killed or rewound.
  bool alive_ = true;
  bool playing_ = true;
  bool in_sequence_ = false;
  bool begun_ = false;
  bool showing_ = false;  // Its delay has run out.
  bool play_raised_ = false;
  bool complete_ = false;
};

}  // namespace rivelane
