// What Animation and Animator share: clips under names, played on their own object after the
// updates and routines of each frame.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/motion/animation_state.h"
#include "engine/scene/behaviour.h"

namespace rivelane {

// Switching it off stops it.
class ClipPlayer : public Behaviour {
 public:
  // From its start, in place of whatever was playing. False, and nothing changes, if there is no
  // state of that name.
  bool Play(std::string_view name);
  // The fields stay as they are.
  void Stop();
  bool IsPlaying() const;

  Shared<AnimationState> FindState(std::string_view name) const;

 protected:
  ClipPlayer() = default;

  void SetStates(std::vector<Shared<AnimationState>> states) { states_ = std::move(states); }

  void OnStart() override;
  void OnDisable() override { Stop(); }

 private:
  void OnLateUpdate() override;
  void Show(std::optional<float> after_seconds);

  std::vector<Shared<AnimationState>> states_;
};

}  // namespace rivelane
