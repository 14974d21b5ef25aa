/*
 * Keeps one record of the current frame's times, which BeginFrame updates and the getters read. A
 * new time scale shows in GetTimeScale at once, but affects game time only from the next
 * BeginFrame on.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <thread>

#include <fmt/format.h>

#include "base/errors.h"

namespace rivelane {
namespace {

// A longer frame was a stall or a pause, and animations should not jump across it.
constexpr double kLongestGameFrame = 1.0 / 3;
constexpr float kMaxTimeScale = 100;

struct {
  double real = 0;
  double game = 0;
  float real_delta = 0;
  float game_delta = 0;
  float scale = 1;
  std::int64_t count = 0;
} frame;

}  // namespace

Clock::Duration SystemClock::Now() const {
  return std::chrono::steady_clock::now().time_since_epoch();
}

// For a moment already past the difference is negative, and sleep_for returns without waiting.
void SystemClock::WaitUntil(Duration moment) { std::this_thread::sleep_for(moment - Now()); }

float Time::DeltaTime() { return frame.game_delta; }
float Time::UnscaledDeltaTime() { return frame.real_delta; }
double Time::GameTime() { return frame.game; }
double Time::RealtimeSinceStartup() { return frame.real; }
std::int64_t Time::FrameCount() { return frame.count; }
float Time::GetTimeScale() { return frame.scale; }

void Time::SetTimeScale(float scale) {
  // Asks whether the scale is in range, not whether it is outside, so that NaN, which fails both
  // comparisons, is refused too.
  const bool in_range = scale >= 0 && scale <= kMaxTimeScale;
  if (!in_range) throw OutOfRangeError(fmt::format("a time scale is from 0 to {}", kMaxTimeScale));
  frame.scale = scale;
}

void Time::BeginFrame(Clock::Duration since_startup) {
  const double now = std::chrono::duration<double>(since_startup).count();
  // The cap comes before the scale: a stall of 2 seconds at scale 2 moves game time by 2/3 of a
  // second, while real_delta reports the full 2. Both deltas need the previous frame.real, so it
  // is replaced only after them.
  const double game_delta = std::min(now - frame.real, kLongestGameFrame) * frame.scale;
  frame.real_delta = static_cast<float>(now - frame.real);
  frame.game_delta = static_cast<float>(game_delta);
  frame.real = now;
  // Adds the double, not the rounded float, so that rounding does not pile up over many frames.
  frame.game += game_delta;
  ++frame.count;
}

}  // namespace rivelane
