// Components by which a template asks for sounds. The scripts play them, and where they lack the
// function for it there is silence.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "foundation/sound.h"

namespace rivelane {

// For wiring to events.
class SoundPlay : public Behaviour {
 public:
  void Play(Sound::AudioType type);
  void PlayLoop(Sound::AudioType type);
  // Stops whichever it asked for last.
  void StopLoop(Sound::AudioType type);

 private:
  Value audio;  // The scripts' handle of that one.
};

// A delay that runs out once each time it is wound up.
class SoundCue {
 public:
  void Rewind();
  // Counts one frame. True in the first in which no time is left.
  bool Advance();
  bool HasPlayed() const { return isPlay; }

  float delay = 0;  // In seconds.

 private:
  float tempDelay = 0;
  bool isPlay = false;
};

// Plays one sound each time it is enabled.
class SoundPlayer : public Behaviour, public SoundCue {
 public:
  Sound::AudioType type = Sound::AudioType::Unknown;

 protected:
  void OnEnable() override { Rewind(); }

 private:
  void OnUpdate() override;
};

struct RealSoundInfo : SoundCue {
  std::string audioClipName;
  int layer = 0;
  std::string path;  // Of the clip's folder.
};

// Each time it is enabled, plays its clip, or else those of its list. Afterwards it can switch an
// object off.
class RealSoundPlayer : public Behaviour, public SoundCue {
 public:
  Shared<Asset> clip;  // Any file: only its name goes to the scripts.
  std::vector<RealSoundInfo> info;
  bool autoDeactivate = false;
  float autoDeactivateDelay = 0;     // From the last sound on.
  Ref<GameObject> deactivateTarget;  // None is its own object.

 protected:
  void OnEnable() override;

 private:
  void OnUpdate() override;

  void AdvanceClip();
  void AdvanceList();
  void AdvanceDeactivation();

  bool done = false;
  float autoDeactivate_tempDelay = 0;
};

}  // namespace rivelane
