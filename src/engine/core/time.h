// The passing of time as frames see it. Everything here stands still within a frame.
#pragma once

#include <chrono>
#include <cstdint>

namespace rivelane {

// Where time comes from. Tests bring one that they drive by hand.
class Clock {
 public:
  using Duration = std::chrono::nanoseconds;

  virtual ~Clock() = default;

  // Since some fixed moment.
  virtual Duration Now() const = 0;
  virtual void WaitUntil(Duration moment) = 0;
};

class SystemClock final : public Clock {
 public:
  Duration Now() const override;
  void WaitUntil(Duration moment) override;
};

// In seconds. Game time is real time times the scale, less the long stalls.
class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static double GameTime();
  static double RealtimeSinceStartup();
  static std::int64_t FrameCount();

  static float GetTimeScale();
  static void SetTimeScale(float scale);

 private:
  friend class Engine;

  static void BeginFrame(Clock::Duration since_startup);
};

}  // namespace rivelane
