// Plays the states of a controller. It goes from one to another only when told to.
#pragma once

#include "engine/motion/animator_controller.h"
#include "engine/motion/clip_player.h"

namespace rivelane {

// It enters the default state each time it is enabled or given a controller.
class Animator : public ClipPlayer {
 public:
  const Shared<AnimatorController>& GetController() const { return controller_; }
  void SetController(Shared<AnimatorController> controller);

 protected:
  void OnEnable() override;

 private:
  Shared<AnimatorController> controller_;
};

}  // namespace rivelane
