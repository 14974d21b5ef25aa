// Keeps some objects active for just as long as the toggle on its own object is on.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace rivelane {

class ToggleComponent : public Behaviour {
 public:
  Ref<GameObject> _goTarget;
  std::vector<Ref<GameObject>> _goTargets;

 protected:
  void OnStart() override;

 private:
  void Apply(bool on);
};

}  // namespace rivelane
