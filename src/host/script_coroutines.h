// Runs a script function as a routine. What it yields, the engine waits for; a host routine that it
// yields can hand values back as the results of that yield.
#pragma once

#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"

namespace rivelane {

class ScriptCoroutines {
 public:
  // A host routine's last item: the results for the script that waits for it.
  struct YieldBreak {
    explicit YieldBreak(std::vector<Value> values) : values(std::move(values)) {}
    std::vector<Value> values;
  };

  static Shared<Coroutine> StartCoroutine(Behaviour& mb, Shared<reflect::Function> func);
  static Routine LuaCoroutine(Shared<reflect::Function> func);
};

}  // namespace rivelane
