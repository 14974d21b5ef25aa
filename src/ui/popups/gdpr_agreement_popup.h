// Asks the player to agree to the privacy policy and the terms, and links to both.
#pragma once

#include "engine/routines/routine.h"

namespace rivelane {

class GDPRAgreementPopup {
 public:
  // Ends when the popup is gone. Agreeing sets the preference "GDPRPopup_Agree" to 1.
  static Routine Open();
};

}  // namespace rivelane
