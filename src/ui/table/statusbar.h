// The table's own clock, battery and network display, since it hides the phone's.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/text/text.h"

namespace rivelane {

class Statusbar : public Behaviour {
 protected:
  void OnStart() override;
  void OnEnable() override;

 private:
  void StartRoutines();
  Routine ShowTime();
  Routine ShowDevice();

  bool found_parts_ = false;
  Ref<GameObject> signalIcon;
  Ref<TextGraphic> signalText;
  Ref<GameObject> batteryIcon;
  Ref<TextGraphic> batteryText;
  Ref<TextGraphic> timeText;
};

}  // namespace rivelane
