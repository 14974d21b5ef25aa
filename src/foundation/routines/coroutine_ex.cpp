/*
 * Runs a routine under a driver that the engine advances, while a shared CoroutineEx tells others
 * how it stands. The driver steps the routine through a RoutineStack, passes on what it yields,
 * and ends when it completes, fails or is stopped.
 */
#include "foundation/routines/coroutine_ex.h"

#include <algorithm>

#include "base/scope_exit.h"
#include "engine/routines/coroutine.h"
#include "foundation/debug.h"
#include "foundation/host_object.h"

namespace rivelane {
namespace {

Behaviour& OrHost(const Ref<Behaviour>& behaviour) { return behaviour ? *behaviour : *host_object; }

}  // namespace

void CoroutineEx::Stop() {
  isStop = true;
  // There is no stack before the driver's first step or after its end. Stopping before the first
  // step still works, because the driver tests the flag before it advances.
  if (stack) stack->Abandon();
}

Value CoroutineEx::Current() const {
  if (exception) std::rethrow_exception(exception);
  return current;
}

Routine CoroutineEx::Drive(Shared<CoroutineEx> self, Routine routine) {
  RoutineStack stack(routine);
  self->stack = &stack;
  // The stack lives in this coroutine's frame, so the pointer must be cleared on every way out,
  // even when the frame is destroyed while suspended.
  const ScopeExit gone([&self] { self->stack = nullptr; });
  while (!self->isStop) {
    std::optional<Value> item;
    try {
      item = stack.Advance();
    } catch (const std::exception& error) {
      // A failure leaves `item` empty, so the block below ends the driver.
      Debug::LogError(error);
      self->exception = std::current_exception();
    }
    if (!item) {
      // An end brought about by Stop does not count as completion, but a failure does, even after
      // Stop.
      self->isCompleted = !self->isStop || self->exception;
      co_return;
    }
    self->current = *item;
    co_yield *item;
  }
}

Shared<CoroutineEx> CoroutineExHelper::Start(Routine routine, Ref<Behaviour> behaviour) {
  auto wrapper = MakeShared<CoroutineEx>();
  OrHost(behaviour).StartCoroutine(CoroutineEx::Drive(wrapper, std::move(routine)));
  return wrapper;
}

Routine CoroutineExHelper::Wait(Routine routine, std::function<void()> callback) {
  co_yield routine;
  callback();
}

Routine CoroutineExHelper::WaitAll(Ref<Behaviour> behaviour, Routines routines) {
  return WaitAllCoroutine(behaviour, std::move(routines));
}

Routine CoroutineExHelper::WaitAllCoroutine(Ref<Behaviour> behaviour, Routines routines) {
  if (!routines) co_return;
  std::vector<Shared<Coroutine>> started;
  for (const Routine& routine : *routines)
    started.push_back(OrHost(behaviour).StartCoroutine(routine));

  // A null handle counts as ended.
  const auto is_running = [](const Shared<Coroutine>& one) { return one && one->IsRunning(); };
  while (std::ranges::any_of(started, is_running)) co_yield kNextFrame;
}

}  // namespace rivelane
