// A component of the host object. It schedules the reminders that call a player back to the game,
// and cancels them all when the run starts and whenever the player is back. The reminders belong
// to the run: a host object that a restart brings anew leaves them as they are. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/scene/behaviour.h"

namespace rivelane {

class LocalPushManager final : public Behaviour {
 public:
  // Also the notification's id, so there is at most one of each kind.
  enum class TYPE { UNKNOWN, FREECHIP, TORVASPIN, TOURNAMENT_START, TOURNAMENT_BEFORE3MIN, MAX };
  using Text = std::optional<std::string>;

  static Ref<LocalPushManager> Get() { return instance; }

  void Init();
  void Clear();

  // `minute` counts from now, and may have a fraction. The channel alone decides on the sound.
  void SetPush(TYPE type, const Text& title, const Text& body, double minute, bool withoutSound);
  void SetPushFromLua(int type, const Text& title, const Text& body, const Text& /*imageUrl*/,
                      double minute, bool withoutSound) {
    SetPush(static_cast<TYPE>(type), title, body, minute, withoutSound);
  }

  void CancelPush(TYPE type);
  void CancelPushFromLua(int type) { CancelPush(static_cast<TYPE>(type)); }

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override {
    if (!std::exchange(started_, true)) Init();
  }
  void OnPause(bool paused) override;

  static inline Ref<LocalPushManager> instance;
  static inline bool started_ = false;  // In this run.
};

}  // namespace rivelane
