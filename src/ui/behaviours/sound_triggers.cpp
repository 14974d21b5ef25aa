/*
 * Each cue counts its delay down and fires once, and the name of the sound then goes to a script
 * function. RealSoundPlayer passes through two stages: it plays its clip or its list until done is
 * set, and from the next frame on counts towards switching an object off. OnEnable winds all of
 * this up again.
 */
#include "ui/behaviours/sound_triggers.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "host/lua.h"

namespace rivelane {
namespace {

Value PlayOnce(const std::string& name) { return Lua::Call("Sound_Play", name); }

}  // namespace

void SoundPlay::Play(Sound::AudioType type) { audio = PlayOnce(ToString(type)); }

void SoundPlay::PlayLoop(Sound::AudioType type) {
  audio = Lua::Call("Sound_PlayLoop", ToString(type));
}

void SoundPlay::StopLoop(Sound::AudioType /*type*/) {
  if (!audio.IsNil()) Lua::Call("Sound_Stop", audio);
}

void SoundCue::Rewind() {
  tempDelay = delay;
  isPlay = false;
}

bool SoundCue::Advance() {
  tempDelay -= Time::DeltaTime();
  // A delay of 0.05 at 0.02 a frame leaves 0.03, 0.01 and -0.01, so it fires in the third frame;
  // isPlay then keeps it from firing again.
  return tempDelay <= 0 && !std::exchange(isPlay, true);
}

void SoundPlayer::OnUpdate() {
  if (Advance() && type != Sound::AudioType::Unknown) PlayOnce(ToString(type));
}

void RealSoundPlayer::OnEnable() {
  done = false;
  Rewind();
  for (RealSoundInfo& sound : info) sound.Rewind();
  autoDeactivate_tempDelay = autoDeactivateDelay;
}

void RealSoundPlayer::OnUpdate() {
  if (done) {
    AdvanceDeactivation();
  } else if (clip) {
    AdvanceClip();
  } else {
    AdvanceList();
  }
}

void RealSoundPlayer::AdvanceClip() {
  done = Advance();
  if (done) PlayOnce(clip->name);
}

// Only a template sets the list, so no script can change it during the walk.
void RealSoundPlayer::AdvanceList() {
  for (RealSoundInfo& sound : info) {
    if (!sound.Advance()) continue;
    Lua::Call("RealSound_Play", sound.audioClipName, sound.layer, sound.path + "/");
  }
  // An empty list counts as played at once, so the deactivation delay can still run.
  done = std::ranges::all_of(info, &SoundCue::HasPlayed);
}

void RealSoundPlayer::AdvanceDeactivation() {
  if (!autoDeactivate) return;
  autoDeactivate_tempDelay -= Time::DeltaTime();
  if (autoDeactivate_tempDelay > 0) return;
  (deactivateTarget ? *deactivateTarget : GetGameObject()).SetActive(false);
}

}  // namespace rivelane
