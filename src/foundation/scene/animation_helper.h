// Plays a clip from a chosen point and afterwards holds its last frame.
#pragma once

#include <string>

#include "engine/motion/animation.h"
#include "foundation/routines/coroutine_ex.h"

namespace rivelane {

class AnimationHelper {
 public:
  // The routine that holds the last frame runs on `parent`. Null if there is no animation or no
  // name, and null with an error line if there is no such clip.
  static Shared<AnimationState> Play(Ref<Animation> animation, Ref<Behaviour> parent,
                                     const std::string& name, float normalizedTime);

  // Play, and then wait until the animation has stopped or gone.
  static Routine PlayAsyncCoroutine(Ref<Animation> animation, Ref<Behaviour> parent,
                                    std::string name, float normalizedTime);
  static Shared<CoroutineEx> PlayAsync(Ref<Animation> animation, Ref<Behaviour> parent,
                                       const std::string& name, float normalizedTime);
};

struct Extensions {
  // Null if it has no such clip.
  static Shared<AnimationState> GetState(const Animation& animation, std::string_view name) {
    return animation.FindState(name);
  }
};

}  // namespace rivelane
