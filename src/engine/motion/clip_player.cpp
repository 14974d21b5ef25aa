/*
 * Plays clips by flags: Play enables one state and clears the rest, and each late update advances
 * the enabled states and samples their clips onto the object's transform. No other record of
 * playing is kept, so a stop or a failing sample only has to clear a flag.
 */
#include "engine/motion/clip_player.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace rivelane {

bool ClipPlayer::Play(std::string_view name) {
  const Shared<AnimationState> state = FindState(name);
  if (!state) return false;
  Stop();
  state->enabled = true;
  // A state with negative speed begins at its far end: at speed -1, a clip of 2 seconds starts at
  // 2.
  state->SetTime(state->speed < 0 ? state->Length() : 0);
  return true;
}

void ClipPlayer::Stop() {
  for (const auto& state : states_) state->enabled = false;
}

bool ClipPlayer::IsPlaying() const {
  return IsActiveAndEnabled() &&
         std::ranges::any_of(states_, [](const auto& state) { return state->enabled; });
}

Shared<AnimationState> ClipPlayer::FindState(std::string_view name) const {
  const auto found =
      std::ranges::find_if(states_, [&](const auto& state) { return state->Name() == name; });
  return found == states_.end() ? nullptr : *found;
}

// One that is made late in a frame is drawn before its first late update.
void ClipPlayer::OnStart() { Show(std::nullopt); }

void ClipPlayer::OnLateUpdate() { Show(Time::DeltaTime()); }

void ClipPlayer::Show(std::optional<float> after_seconds) {
  if (!IsPlaying()) return;
  // Iterates over a copy, so the loop stays valid if a sample leads to SetStates.
  for (const Shared<AnimationState>& state : std::vector(states_)) {
    if (!state->enabled) continue;
    if (after_seconds) state->Advance(*after_seconds);
    const auto sample = [&] { state->Clip()->Sample(GetTransform(), state->GetTime()); };
    // One that fails would only fail again in every frame.
    if (!Guarded(sample)) state->enabled = false;
  }
}

}  // namespace rivelane
