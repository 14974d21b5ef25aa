/*
 * Registers the routine types under their Engine names: both timed waits are constructed from one
 * float called seconds, a Coroutine offers isRunning, and an Enumerator appears as Engine.Routine.
 */
#include "engine/describe.h"

#include "engine/routines/coroutine.h"
#include "reflect/registry.h"

namespace rivelane {

void DescribeRoutines(reflect::Registry& registry) {
  registry.Class<Enumerator>("Engine.Routine");
  registry.Class<Coroutine>("Engine.Coroutine").Property("isRunning", &Coroutine::IsRunning);
  registry.Class<WaitForSeconds>("Engine.WaitForSeconds").Constructor<float>().Names("seconds");
  registry.Class<WaitForSecondsRealtime>("Engine.WaitForSecondsRealtime")
      .Constructor<float>()
      .Names("seconds");
  registry.Class<WaitForEndOfFrame>("Engine.WaitForEndOfFrame").Constructor<>();
}

}  // namespace rivelane
