// Switches its object off a while after it was switched on.
#pragma once

#include <functional>

#include "engine/assets/template.h"
#include "engine/scene/behaviour.h"

namespace rivelane {

class AutoDisable : public Behaviour {
 public:
  // Counts from the beginning.
  void Reset() { remaining_ = disableTime; }
  void SetTime(float seconds) { remaining_ = disableTime = seconds; }

  void Close();
  void OnFinish_Close() { Close(); }

  static inline Ref<AutoDisable> Current;  // The one whose onAutoDisable is running.

  float disableTime = 2;                 // In seconds. With none, it never runs out.
  Shared<Template> prefabDisableEffect;  // Left beside the object when the time is up.
  Ref<GameObject> goCloser;              // If there is one, it is clicked in place of closing.
  std::function<void()> onAutoDisable;

 protected:
  void OnEnable() override { Reset(); }

 private:
  void OnUpdate() override;

  float remaining_ = 0;
};

}  // namespace rivelane
