/*
 * Keeps a tween's time and turns it into movement. Advance adds a frame's seconds, Seek works out
 * the pass and the share of it that has gone by, and ShowPass eases that share and hands it to the
 * derived class's Show. Callbacks run in between and may kill or rewind the tween, which changes
 * run_; each step that calls out compares it afterwards and abandons the frame if it differs.
 * Inside a sequence, the sequence calls Seek instead, and the timing controls throw.
 */
#include "engine/motion/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/errors.h"
#include "engine/core/log.h"

namespace rivelane {
namespace {

// A time that is negative or not a number is no time.
double Seconds(float seconds) {
  // NaN fails the comparison and becomes 0. Infinity is cut to the largest float, so only endless
  // loops give an infinite end time.
  return seconds > 0 ? std::min(seconds, std::numeric_limits<float>::max()) : 0;
}

TweenBase::EaseFunction FunctionOf(Ease ease) {
  return [ease](float progress) { return Eased(ease, progress); };
}

}  // namespace

TweenBase::TweenBase(float duration, Ease ease)
    : duration_(Seconds(duration)), ease_(FunctionOf(ease)) {}

Shared<TweenBase> TweenBase::SetEase(Ease ease) { return SetEase(FunctionOf(ease)); }

Shared<TweenBase> TweenBase::SetEase(EaseFunction ease) {
  // A dead tween takes no function, because Release has already run and would not clear it again.
  if (alive_) ease_ = std::move(ease);
  return shared_from_this();
}

Shared<TweenBase> TweenBase::SetEase(AnimationCurve curve) {
  // A curve that nobody has drawn would hold the tween at its start for good.
  if (curve.Keys().empty()) return SetEase(Ease::Linear);
  return SetEase([curve = std::move(curve)](float progress) {
    return curve.Evaluate(progress * curve.EndTime());
  });
}

Shared<TweenBase> TweenBase::SetDelay(float seconds) {
  RequireOwnClock();
  delay_ = Seconds(seconds);
  return shared_from_this();
}

Shared<TweenBase> TweenBase::SetLoops(int count, bool alternate) {
  RequireOwnClock();
  loops_ = count < 0 ? kForever : std::max(count, 1);
  alternate_ = alternate;
  return shared_from_this();
}

Shared<TweenBase> TweenBase::SetAutoKill(bool kill) {
  auto_kill_ = kill;
  return shared_from_this();
}

Shared<TweenBase> TweenBase::On(TweenEvent event, std::function<void()> callback) {
  const auto index = static_cast<std::size_t>(event);
  if (index >= callbacks_.size()) throw ArgumentError("a tween has no such event");
  if (alive_) callbacks_[index] = std::move(callback);
  return shared_from_this();
}

Shared<TweenBase> TweenBase::OnWaypoint(std::function<void(int)> callback) {
  if (alive_) on_waypoint_ = std::move(callback);
  return shared_from_this();
}

void TweenBase::Play() {
  RequireOwnClock();
  playing_ = alive_ && !complete_;
}

void TweenBase::Pause() {
  RequireOwnClock();
  // Makes the next step after Play raise the Play event again.
  play_raised_ = false;
  if (std::exchange(playing_, false)) Raise(TweenEvent::Pause);
}

void TweenBase::Rewind() {
  RequireOwnClock();
  if (HasLostTarget()) Drop();
  if (!alive_) return;
  // Read before Reset clears it: a tween still in its delay has moved nothing and raises no
  // Rewind.
  const bool had_moved = showing_;
  playing_ = false;
  Reset();
  if (had_moved) Raise(TweenEvent::Rewind);
}

void TweenBase::Restart() {
  Rewind();
  Play();
}

void TweenBase::Kill() {
  // Copied first, since Drop empties the callbacks. A second Kill finds none, so the event comes
  // only once.
  const auto on_kill = callbacks_[static_cast<int>(TweenEvent::Kill)];
  Drop();
  if (on_kill) Guarded(on_kill);
}

void TweenBase::Drop() {
  if (!std::exchange(alive_, false)) return;
  playing_ = false;
  ++run_;
  Release();
}

// A script's callback often holds its own tween, and neither could be freed.
void TweenBase::Release() {
  ease_ = nullptr;
  callbacks_ = {};
  on_waypoint_ = nullptr;
}

double TweenBase::EndTime() const {
  const bool endless = loops_ == kForever;
  // Endless loops of no duration end after a single pass, as abs(kForever) is 1.
  if (endless && duration_ > 0) return std::numeric_limits<double>::infinity();
  return delay_ + duration_ * std::abs(loops_);
}

float TweenBase::EasedProgress(double progress) const {
  // A copy, because the function may replace itself.
  const EaseFunction ease = ease_;
  const float eased = ease ? ease(progress) : progress;
  return std::isfinite(eased) ? eased : progress;
}

void TweenBase::RequireOwnClock() const {
  if (in_sequence_) throw Error("the tween is part of a sequence, which decides its timing");
}

void TweenBase::Advance(float seconds) {
  if (HasLostTarget()) Drop();
  if (playing_ && !in_sequence_) Seek(time_ + seconds);
}

void TweenBase::Seek(double time) {
  if (HasLostTarget()) Drop();
  if (!alive_) return;
  // In a sequence, `time` is negative until the tween's start is reached, so it waits here even
  // without a delay. Reset zeroes time_, which is why it is set afterwards.
  if (time < delay_) {
    if (showing_) Reset();
    time_ = time;
    return;
  }
  const bool complete = time >= EndTime();
  // Having ended, it must not overwrite what later tweens of its sequence do.
  if (std::exchange(complete_, complete) && complete) return;
  time_ = std::min(time, EndTime());
  showing_ = true;

  if (!begun_) {
    begun_ = true;
    Begin();
    if (!Raise(TweenEvent::Start)) return;
  }
  if (!std::exchange(play_raised_, true) && !Raise(TweenEvent::Play)) return;

  // With a delay of 1, a duration of 2 and 3 loops, time 4 gives 1.5 passes: pass 1, half done. At
  // the end, 3 passes become pass 2 with share 1, not the start of a fourth. The division never
  // meets a zero duration, because such a tween is complete as soon as its delay is over.
  const double passes = complete ? std::abs(loops_) : (time - delay_) / duration_;
  const double pass = complete ? passes - 1 : std::floor(passes);
  const bool looped = pass > pass_;
  if (!ShowPass(pass, passes - pass) || !Raise(TweenEvent::Update)) return;
  if ((looped || complete) && !Raise(TweenEvent::StepComplete)) return;
  if (!complete) return;

  playing_ = false;
  // Within a sequence it stays alive, so that the sequence can rewind and replay it.
  if (Raise(TweenEvent::Complete) && auto_kill_ && !in_sequence_) Kill();
}

// However many passes a long frame skips, only the one under way is played to its end.
bool TweenBase::ShowPass(double pass, double progress) {
  const unsigned run = run_;
  const auto show = [&](double in_pass, double share) {
    const bool runs_back = alternate_ && std::fmod(in_pass, 2) != 0;
    const float eased = EasedProgress(runs_back ? 1 - share : share);
    if (GoesOn(run)) Show(eased);
    return GoesOn(run);
  };

  if (pass > pass_) {
    if (!show(pass_, 1)) return false;
    if (!alternate_) Undo();
  }
  pass_ = pass;
  return show(pass, progress);
}

// begun_ is kept, so a replay repeats neither Begin nor the Start event.
void TweenBase::Reset() {
  ++run_;
  time_ = 0;
  pass_ = 0;
  play_raised_ = false;
  complete_ = false;
  if (HasLostTarget()) Drop();
  if (std::exchange(showing_, false) && alive_) Undo();
}

bool TweenBase::Raise(TweenEvent event) {
  const unsigned run = run_;
  if (const auto callback = callbacks_[static_cast<int>(event)]) Guarded(callback);
  return GoesOn(run);
}

bool TweenBase::ReportWaypoint(int index) {
  const unsigned run = run_;
  if (const auto callback = on_waypoint_) Guarded([&] { callback(index); });
  return GoesOn(run);
}

bool TweenBase::GoesOn(unsigned run) {
  if (HasLostTarget()) Drop();
  return run == run_;
}

}  // namespace rivelane
