#include "host/script_coroutines.h"

#include "base/errors.h"
#include "engine/routines/routine_stack.h"
#include "script/interpreter.h"

namespace rivelane {
namespace {

// Takes the awaited routine's next step. Its failure, or that of any routine it waits for, is kept
// for the script, which meets it at its yield.
std::optional<Value> Advance(RoutineStack& awaited, std::optional<std::string>& failure) {
  try {
    return awaited.Advance();
  } catch (const std::exception& error) {
    failure = ErrorText(error);
    return std::nullopt;
  }
}

// A failure takes the place of the carried values, which a later plain yield no longer gets.
std::optional<Value> Continue(script::Thread& thread, std::vector<Value>& carried,
                              std::optional<std::string>& failure) {
  if (!failure) return thread.Resume(carried);
  carried.clear();
  return thread.Raise(*std::exchange(failure, std::nullopt));
}

}  // namespace

Shared<Coroutine> ScriptCoroutines::StartCoroutine(Behaviour& mb, Shared<reflect::Function> func) {
  return mb.StartCoroutine(LuaCoroutine(std::move(func)));
}

Routine ScriptCoroutines::LuaCoroutine(Shared<reflect::Function> func) {
  script::Thread thread(func);
  // They stay until they are replaced or cleared, so a plain yield gets the last ones again.
  std::vector<Value> carried;
  std::optional<std::string> failure;

  while (const std::optional<Value> yielded = Continue(thread, carried, failure)) {
    if (!yielded->Is<Routine>()) {
      co_yield *yielded;
      continue;
    }
    // Run here rather than by the engine, so that whatever fails in it reaches this script.
    RoutineStack awaited(yielded->As<Routine>());
    while (const std::optional<Value> item = Advance(awaited, failure)) {
      if (awaited.AtOutermost() && item->Is<YieldBreak>()) {
        carried = item->As<YieldBreak>().values;
        break;
      }
      carried.clear();
      co_yield *item;
    }
  }
}

}  // namespace rivelane
