// Callbacks that any thread leaves for a component to run in its update.
#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace rivelane {

class CallbackQueue {
 public:
  // A callback for any thread, which queues a call of `handler` with the same arguments. An empty
  // handler is not called. The queue must outlive it.
  template <class... Parameters>
  auto Queuing(std::function<void(Parameters...)> handler) {
    return [this, handler](Parameters... arguments) {
      if (!handler) return;
      const std::scoped_lock lock(mutex_);
      calls_.emplace_back([=] { handler(arguments...); });
    };
  }

  // In the order queued. Those that they queue wait for the next run.
  void Run() {
    for (const auto& call : Take()) Guarded(call);
  }

 private:
  std::vector<std::function<void()>> Take() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(calls_, {});
  }

  std::mutex mutex_;
  std::vector<std::function<void()>> calls_;
};

}  // namespace rivelane
