// Stands in for the frame loop in tests of code that lives below the engine.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "base/errors.h"
#include "base/main_thread.h"

namespace rivelane {

// Calls `turn` until another thread has made `done` true. The limit only keeps a broken test from
// hanging.
inline void RepeatUntil(const std::function<bool()>& done, const std::function<void()>& turn) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) throw TimeoutError("the wait never ended");
    std::this_thread::yield();
    turn();
  }
}

// Runs what other threads post until `done` is true. A task's failure is thrown on.
inline void PumpUntil(const std::function<bool()>& done) {
  RepeatUntil(done, [] { MainThread::Drain([](const std::exception&) { throw; }); });
}

}  // namespace rivelane
