// Plays the clips that its template gives it, each under the clip's own name.
#pragma once

#include <vector>

#include "engine/motion/clip_player.h"

namespace rivelane {

class Animation : public ClipPlayer {
 public:
  const std::vector<Shared<AnimationClip>>& Clips() const { return clips_; }
  // Stops it.
  void SetClips(std::vector<Shared<AnimationClip>> clips);

  bool playAutomatically = false;  // The first clip, each time it is enabled.

 protected:
  void OnEnable() override;

 private:
  std::vector<Shared<AnimationClip>> clips_;
};

}  // namespace rivelane
