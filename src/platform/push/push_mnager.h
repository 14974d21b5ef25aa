// A component of the host object. It gets the device's push token and hands it to the scripts'
// "App.UpdateUserPushInfo". The token is never logged. Main thread only.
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

  static inline Ref<PushMnager> instance;

  std::string pushKey;
  bool autoSendToken = false;
};

}  // namespace rivelane
