// Gives a script the engine's steps of an object, and a place on it for a table of its own.
#pragma once

#include <functional>

#include "base/callback.h"
#include "engine/scene/behaviour.h"

namespace rivelane {

class LuaBehaviour : public Behaviour {
 public:
  Shared<reflect::Table> Data;

  std::function<void()> onEnable;
  std::function<void()> onDisable;
  std::function<void()> onDestroy;
  std::function<void()> onStart;
  std::function<void()> onUpdate;

 protected:
  void OnEnable() override { CallIfSet(onEnable); }
  void OnDisable() override { CallIfSet(onDisable); }
  void OnDestroy() override { CallIfSet(onDestroy); }
  void OnStart() override { CallIfSet(onStart); }

 private:
  void OnUpdate() override { CallIfSet(onUpdate); }
};

}  // namespace rivelane
