// A routine that the engine is running. Behaviour::StartCoroutine makes one; yield it to wait for
// its end.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/routines/routine_stack.h"

namespace rivelane {

class Coroutine {
 public:
  explicit Coroutine(Routine routine) : stack_(std::move(routine)) {}

  // False once it has ended, failed or been stopped.
  bool IsRunning() const { return !stack_.IsEmpty(); }

  // Safe from inside one of its own steps, which then is its last.
  void Stop();

  // For finding leaks.
  static std::size_t CountRunning();

 private:
  friend class Behaviour;
  friend class Engine;

  // Takes the first step at once, and the later ones in the order of starting.
  static void Start(const Shared<Coroutine>& coroutine);
  static void ResumeAfterUpdates();
  static void ResumeAtEndOfFrame();

  void Resume();
  void Await(const Value& item);

  RoutineStack stack_;
  std::int64_t yielded_in_frame_ = 0;
  bool awaits_end_of_frame_ = false;
  std::function<bool()> is_waiting_;
};

}  // namespace rivelane
