// A routine together with the routines that it is waiting for, innermost last.
#pragma once

#include <optional>
#include <vector>

#include "engine/routines/routine.h"

namespace rivelane {

class RoutineStack {
 public:
  explicit RoutineStack(Routine outermost);
  ~RoutineStack() { Abandon(); }

  RoutineStack(const RoutineStack&) = delete;
  RoutineStack& operator=(const RoutineStack&) = delete;

  // Steps on until something other than a routine is yielded, and gives that; nothing once the
  // outermost has ended. A nested routine starts, and hands back, without losing a frame. A failure
  // abandons the stack and is thrown.
  std::optional<Value> Advance();

  // Disposes of every routine. Safe from inside one of their steps.
  void Abandon();

  bool IsEmpty() const { return routines_.empty(); }
  // Whether the last item came from the outermost routine itself.
  bool AtOutermost() const { return routines_.size() == 1; }
  bool StartedWith(const Routine& routine) const { return !IsEmpty() && routines_[0] == routine; }

 private:
  std::vector<Routine> routines_;
};

}  // namespace rivelane
