#include "host/script_coroutines.h"

#include "base/scope_exit.h"
#include "script/interpreter.h"

namespace rivelane {

Shared<Coroutine> ScriptCoroutines::StartCoroutine(Behaviour& mb, Shared<reflect::Function> func) {
  return mb.StartCoroutine(LuaCoroutine(std::move(func)));
}

Routine ScriptCoroutines::LuaCoroutine(Shared<reflect::Function> func) {
  script::Thread thread(func);
  // They stay until they are replaced or cleared, so a plain yield gets the last ones again.
  std::vector<Value> carried;

  while (const std::optional<Value> yielded = thread.Resume(carried)) {
    if (!yielded->Is<Routine>()) {
      co_yield *yielded;
      continue;
    }
    const auto awaited = yielded->As<Routine>();
    const ScopeExit let_go([&awaited] { awaited->Dispose(); });
    while (awaited->MoveNext()) {
      const Value item = awaited->Current();
      if (item.Is<YieldBreak>()) {
        carried = item.As<YieldBreak>().values;
        break;
      }
      carried.clear();
      co_yield item;
    }
  }
}

}  // namespace rivelane
