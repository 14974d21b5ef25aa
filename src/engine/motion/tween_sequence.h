// Tweens, pauses and callbacks laid out on one time line, which plays as a single tween.
#pragma once

#include <functional>
#include <vector>

#include "engine/motion/tween.h"

namespace rivelane {

// A sequence is filled before it starts, and before it is put into another one. It takes over the
// tweens that it is given: their delays and loops count, and can no longer be changed.
class TweenSequence : public TweenBase {
 public:
  TweenSequence() : TweenBase(0) {}

  // After everything added so far.
  Shared<TweenSequence> Then(const Shared<TweenBase>& tween);
  Shared<TweenSequence> ThenWait(float seconds);
  Shared<TweenSequence> ThenCall(std::function<void()> callback);
  // Starting together with what was added last.
  Shared<TweenSequence> With(const Shared<TweenBase>& tween);

 private:
  struct Entry {
    double start;
    Shared<TweenBase> tween;
  };

  Shared<TweenSequence> Add(double start, const Shared<TweenBase>& tween);

  void Show(float progress) override;
  void Undo() override;
  void Release() override;

  std::vector<Entry> entries_;  // In order of their starts.
  double shown_time_ = 0;
  int depth_ = 1;
};

}  // namespace rivelane
