// A running routine that keeps its failure for whoever asks, instead of handing it to the engine.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"

namespace rivelane {

class RoutineStack;

// Yield it to wait until it has completed. One that was stopped never completes.
class CoroutineEx final : public Enumerator {
 public:
  // No further step of the routine, or of those nested in it, runs. Safe from inside one.
  void Stop();

  // Tells whether it is still to complete; the engine does the advancing.
  bool MoveNext() override { return !isCompleted; }
  // Throws the routine's failure again, if it had one.
  Value Current() const override;
  void Reset() { isCompleted = false; }

 private:
  friend class CoroutineExHelper;

  static Routine Drive(Shared<CoroutineEx> self, Routine routine);

  std::exception_ptr exception;
  bool isCompleted = false;
  Value current;
  bool isStop = false;
  RoutineStack* stack = nullptr;  // The driver's, while that runs.
};

// Wherever the behaviour is null, the host object stands in.
class CoroutineExHelper {
 public:
  static Shared<CoroutineEx> Start(Routine routine, Ref<Behaviour> behaviour = nullptr);

  static Routine Wait(Routine routine, std::function<void()> callback);

  // Starts them side by side, and ends when each has ended, failed or been stopped.
  using Routines = std::optional<std::vector<Routine>>;
  static Routine WaitAll(Ref<Behaviour> behaviour, Routines routines);
  static Routine WaitAllCoroutine(Ref<Behaviour> behaviour, Routines routines);
};

}  // namespace rivelane
