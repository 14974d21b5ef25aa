/*
 * Wraps each clip in a state that carries the clip's name, hands the states to ClipPlayer, and can
 * start the first clip on enabling.
 */
#include "engine/motion/animation.h"

#include <utility>

namespace rivelane {

void Animation::SetClips(std::vector<Shared<AnimationClip>> clips) {
  std::vector<Shared<AnimationState>> states;
  states.reserve(clips.size());
  for (const auto& clip : clips) states.push_back(MakeShared<AnimationState>(clip->name, clip));
  SetStates(std::move(states));
  clips_ = std::move(clips);
}

void Animation::OnEnable() {
  if (playAutomatically && !clips_.empty()) Play(clips_.front()->name);
}

}  // namespace rivelane
