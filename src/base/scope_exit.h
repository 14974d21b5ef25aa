// Runs an action when its scope ends, however it ends. In a routine, that includes being stopped.
#pragma once

#include <utility>

namespace rivelane {

template <class Action>
class ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ~ScopeExit() { action_(); }

  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Action action_;
};

}  // namespace rivelane
