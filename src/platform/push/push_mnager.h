// A component of the host object. It gets the device's push token and hands it to the scripts'
// "App.UpdateUserPushInfo". The token and whether it is passed on unasked belong to the run, so a
// host object that a restart brings anew keeps them. The token is never logged. Main thread only.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace rivelane {

class PushMnager final : public Behaviour {
 public:
  static Ref<PushMnager> Get() { return instance; }

  // Asks the activity for the token. Once that has worked, every new token is passed on unasked.
  static void UpdateUserPushInfo();
  // Passes on the last token, or the empty text. Without the component, neither does anything.
  static void SendUpdateUserPushInfo();

  // Notes that the player has been asked to allow notifications.
  static void SetRequestPermission();
  static bool NeedRequestPermission() { return false; }
  static void GetFirebaseToken() {}

  const std::string& PushKey() const { return pushKey; }

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;

  void OnTokenReceived(const std::string& token);
  static void Send(const std::string& token);
  // A token that comes while the scripts restart is for the new ones.
  static Routine SendOnceTheScriptsRun(std::string token);

  static inline Ref<PushMnager> instance;

  static inline std::string pushKey;
  static inline bool autoSendToken = false;
};

}  // namespace rivelane
