// The one instance of a plain class, made when it is first asked for. Any thread may ask.
#pragma once

#include <memory>
#include <mutex>

#include "base/immortal.h"

namespace rivelane {

template <class T>
class Singleton {
 public:
  // Shared, so that Clear cannot pull it from under another thread.
  static std::shared_ptr<T> Instance() {
    State& state = Immortal<State>();
    const std::scoped_lock lock(state.padlock);
    if (!state.instance) state.instance = std::make_shared<T>();
    return state.instance;
  }

  static void Clear() {
    std::shared_ptr<T> released_after_unlocking;
    State& state = Immortal<State>();
    const std::scoped_lock lock(state.padlock);
    state.instance.swap(released_after_unlocking);
  }

 private:
  struct State {
    std::mutex padlock;
    std::shared_ptr<T> instance;
  };
};

}  // namespace rivelane
