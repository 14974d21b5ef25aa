/*
 * Starts a clip at a chosen point and leaves a routine on the parent that puts it on its last
 * frame once it stops or overruns. The waiting forms build on Play: they start the clip the same
 * way and then watch the animation frame by frame.
 */
#include "foundation/scene/animation_helper.h"

#include "engine/core/time.h"
#include "foundation/debug.h"

namespace rivelane {
namespace {

// How long past its length a clip may run before it is put on its last frame.
constexpr float kGraceSeconds = 0.2F;

// The animation may be destroyed between two frames, so it is tested before each use.
bool IsPlaying(Ref<Animation> animation) { return animation && animation->IsPlaying(); }

Routine SetEndFrame(Ref<Animation> animation, Shared<AnimationState> state) {
  // Time already skipped counts as elapsed. A clip of 1 second started at 0.5 has a limit of 1.2
  // and begins at 0.5, so it gets about 0.7 seconds more.
  const float limit = state->Length() + kGraceSeconds;
  float elapsed = state->GetTime();
  do {
    elapsed += Time::DeltaTime();
    co_yield kNextFrame;
  } while (elapsed <= limit && IsPlaying(animation));
  state->enabled = true;
  state->SetNormalizedTime(1);
}

}  // namespace

Shared<AnimationState> AnimationHelper::Play(Ref<Animation> animation, Ref<Behaviour> parent,
                                             const std::string& name, float normalizedTime) {
  if (!animation || name.empty()) return nullptr;
  if (!animation->Play(name)) {
    Debug::LogError("Can't play animation! : " + name);
    return nullptr;
  }
  Shared<AnimationState> state = animation->FindState(name);
  // This must come before the routine starts, which reads its elapsed time from the state.
  state->SetNormalizedTime(normalizedTime);
  parent->StartCoroutine(SetEndFrame(animation, state));
  return state;
}

Routine AnimationHelper::PlayAsyncCoroutine(Ref<Animation> animation, Ref<Behaviour> parent,
                                            std::string name, float normalizedTime) {
  Play(animation, parent, name, normalizedTime);
  // One frame passes before the first test, even if Play has failed; the routine then ends unless
  // something else is playing.
  do {
    co_yield kNextFrame;
  } while (IsPlaying(animation));
}

Shared<CoroutineEx> AnimationHelper::PlayAsync(Ref<Animation> animation, Ref<Behaviour> parent,
                                               const std::string& name, float normalizedTime) {
  return CoroutineExHelper::Start(PlayAsyncCoroutine(animation, parent, name, normalizedTime),
                                  parent);
}

}  // namespace rivelane
