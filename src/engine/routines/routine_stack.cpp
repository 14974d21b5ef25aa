/*
 * Runs nested routines depth first: Advance steps the innermost, pushes what it yields if that is
 * a routine, and pops it when it ends.
 */
#include "engine/routines/routine_stack.h"

#include <utility>

#include "base/errors.h"

namespace rivelane {

RoutineStack::RoutineStack(Routine outermost) {
  if (!outermost) throw NullReferenceError("the routine is missing");
  routines_.push_back(std::move(outermost));
}

std::optional<Value> RoutineStack::Advance() {
  try {
    while (!IsEmpty()) {
      // A copy, not a reference into the vector, because the step can empty that by calling
      // Abandon.
      const Routine innermost = routines_.back();
      const bool goes_on = innermost->MoveNext();
      if (IsEmpty()) break;
      if (!goes_on) {
        routines_.pop_back();
        continue;
      }
      Value item = innermost->Current();
      if (!item.Is<Routine>()) return item;
      routines_.push_back(item.As<Routine>());
    }
    return std::nullopt;
  } catch (const std::exception&) {
    Abandon();
    throw;
  }
}

void RoutineStack::Abandon() {
  // Emptied before the first Dispose, so a nested call finds nothing to dispose twice.
  for (auto routines = std::exchange(routines_, {}); !routines.empty(); routines.pop_back()) {
    routines.back()->Dispose();
  }
}

}  // namespace rivelane
