// Tells the player of the servers' maintenance.
#pragma once

#include <string>

#include "base/date_time.h"
#include "engine/routines/routine.h"

namespace rivelane {

class MaintenanceAlarmPopup {
 public:
  // `type` is "R" for a notice with the time of day, which alone the player can dismiss, "M" for
  // one with the time that is left, and "C" for one with no time. `finishTime` is by the servers'
  // clocks. Ends when the popup is gone.
  static Routine Open(std::string type, DateTime finishTime);
};

}  // namespace rivelane
