/*
 * Plays tweens along one time line. Add claims a tween and records its start; Show then seeks each
 * entry to the sequence's time less that start. Claimed tweens no longer run by themselves, so
 * Undo and Release pass rewinding and killing on to them.
 */
#include "engine/motion/tween_sequence.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/errors.h"

namespace rivelane {
namespace {

// Playing a sequence recurses into those inside it.
constexpr int kMaxDepth = 16;

// Takes time and moves nothing.
class Interval : public TweenBase {
 public:
  explicit Interval(float seconds) : TweenBase(seconds) {}

 private:
  void Show(float) override {}
  void Undo() override {}
};

}  // namespace

Shared<TweenSequence> TweenSequence::Then(const Shared<TweenBase>& tween) {
  return Add(duration_, tween);
}

Shared<TweenSequence> TweenSequence::ThenWait(float seconds) {
  return Then(MakeShared<Interval>(seconds));
}

Shared<TweenSequence> TweenSequence::ThenCall(std::function<void()> callback) {
  // An interval of no length completes at the first Seek that reaches it, and again only after a
  // reset.
  return Then(MakeShared<Interval>(0)->On(TweenEvent::Complete, std::move(callback)));
}

Shared<TweenSequence> TweenSequence::With(const Shared<TweenBase>& tween) {
  return Add(entries_.empty() ? 0 : entries_.back().start, tween);
}

Shared<TweenSequence> TweenSequence::Add(double start, const Shared<TweenBase>& tween) {
  const auto is_unused = [](const TweenBase& candidate) {
    return candidate.alive_ && !candidate.begun_ && !candidate.in_sequence_;
  };
  if (!is_unused(*this)) throw Error("the sequence is in use and can no longer be filled");
  if (!is_unused(*tween) || tween.get() == this) throw ArgumentError("the tween is already in use");
  const double end = start + tween->EndTime();
  // Endless loops give an infinite end and are refused here.
  if (end > std::numeric_limits<float>::max()) throw ArgumentError("the tween never ends");
  if (const auto* inner = dynamic_cast<const TweenSequence*>(tween.get())) {
    if (inner->depth_ == kMaxDepth) throw ArgumentError("sequences are nested too deeply");
    depth_ = std::max(depth_, inner->depth_ + 1);
  }

  tween->in_sequence_ = true;
  tween->playing_ = false;
  entries_.push_back({start, tween});
  // After Then with 2 seconds and With with 3, both start at 0 and the length is 3, where the next
  // Then begins.
  duration_ = std::max(duration_, end);
  return std::static_pointer_cast<TweenSequence>(shared_from_this());
}

void TweenSequence::Show(float progress) {
  const double time = std::max(progress, 0.0F) * duration_;
  // Of two tweens that move the same thing, the one nearer to `time` must have the last word.
  const bool backward = time < std::exchange(shown_time_, time);
  const unsigned run = run_;
  // An entry's callback may kill or rewind this sequence, and the remaining entries must then be
  // left alone.
  for (std::size_t i = 0; i < entries_.size() && run == run_; ++i) {
    const auto& [start, tween] = entries_[backward ? entries_.size() - 1 - i : i];
    // At the end, rounding must not leave the last tween just short of its own.
    tween->Seek(progress >= 1 ? tween->EndTime() : time - start);
  }
}

void TweenSequence::Undo() {
  shown_time_ = 0;
  // Back to front, so that where two entries moved the same thing, the earlier one restores its
  // original place last.
  std::for_each(entries_.rbegin(), entries_.rend(), [](Entry& entry) { entry.tween->Reset(); });
}

void TweenSequence::Release() {
  TweenBase::Release();
  // Kill rather than Drop, so the entries' own Kill callbacks run even when the sequence is merely
  // dropped.
  for (const Entry& entry : entries_) entry.tween->Kill();
}

}  // namespace rivelane
