// Asks the player whether to leave the game.
#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/game_object.h"

namespace rivelane {

class QuitGamePopup {
 public:
  // Ends when the popup is gone.
  static Routine Open();
  // Closes the one that was opened last, if it is still there.
  static void Close();

 private:
  static inline Ref<GameObject> popup;
};

}  // namespace rivelane
