#include "foundation/describe.h"

#include "foundation/routines/coroutine_ex.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

void DescribeChainedRoutines(reflect::Registry& registry) {
  registry.Class<CoroutineEx, Enumerator>("CoroutineEx")
      .Property("Current", &CoroutineEx::Current)
      .Method("MoveNext", &CoroutineEx::MoveNext)
      .Method("Reset", &CoroutineEx::Reset)
      .Method("Stop", &CoroutineEx::Stop);

  registry.Extend<Behaviour>().Method("WaitAll", CoroutineExHelper::WaitAll);
}

}  // namespace

void DescribeFoundation(reflect::Registry& registry) { DescribeChainedRoutines(registry); }

}  // namespace rivelane
