// A clock that moves only when it is told to.
#pragma once

#include <algorithm>

#include "engine/core/time.h"

namespace rivelane {

class ManualClock final : public Clock {
 public:
  // Rounded up, so that sixty of them are not a hair short of a second.
  static constexpr Duration kFrame{16'666'667};

  void Advance(Duration duration = kFrame) { now_ += duration; }

  Duration Now() const override { return now_; }
  void WaitUntil(Duration moment) override { now_ = std::max(now_, moment); }

 private:
  Duration now_{};
};

}  // namespace rivelane
