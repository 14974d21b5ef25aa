// The one road from other threads to the main thread: a queue that the engine drains at the start
// of each frame.
#pragma once

#include <exception>
#include <functional>

namespace rivelane {

class MainThread {
 public:
  static bool IsCurrent();

  // Any thread. Tasks run in the order in which they were posted, never inside this call.
  static void Post(std::function<void()> task);

  // Runs the tasks posted so far; those that they post wait for the next call. A task's failure
  // goes to `on_error`, and the rest still run.
  static void Drain(const std::function<void(const std::exception&)>& on_error);
};

}  // namespace rivelane
