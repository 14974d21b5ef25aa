// A bar that shows a value, such as the progress of a download. The player cannot move it.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"

namespace rivelane {

class Slider : public Behaviour {
 public:
  // How far the value has come between the limits, from 0 to 1.
  float GetNormalizedValue() const;

  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  Ref<Transform> fillRect;  // Its anchors are set to span that share of its parent, from the left.

 protected:
  void OnStart() override { Fill(); }

 private:
  void OnLateUpdate() override { Fill(); }
  void Fill();
};

}  // namespace rivelane
