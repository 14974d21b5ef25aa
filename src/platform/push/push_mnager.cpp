/*
 * Gets push tokens by two routes, the activity when asked and the cloud listener when a token
 * arrives, and keeps the last in pushKey. Listener tokens are forwarded to the scripts once
 * autoSendToken is set, which takes a successful answer from the activity.
 */
#include "platform/push/push_mnager.h"

#include "device/phone.h"
#include "engine/core/player_prefs.h"
#include "foundation/debug.h"
#include "host/lua.h"
#include "platform/on_main_thread.h"

namespace rivelane {
namespace {

constexpr std::string_view kNoToken = "error";

}  // namespace

void PushMnager::UpdateUserPushInfo() {
  if (!instance) return;
  try {
    const auto token = Phone::Get().runtime->CurrentActivity()->Call<std::string>("getFCMToken");
    // This answer leaves pushKey and autoSendToken as they were.
    if (token == kNoToken) return;
    pushKey = token;
    autoSendToken = true;
    SendUpdateUserPushInfo();
  } catch (const std::exception& error) {
    Debug::Log(error);
  }
}

void PushMnager::SendUpdateUserPushInfo() {
  if (instance) Send(pushKey);
}

void PushMnager::Send(const std::string& token) {
  Debug::Log("Received Registration Token: SendUpdateUserPushInfo");
  Lua::Call("App.UpdateUserPushInfo", "", token);
}

// The token is taken by value, because the routine outlives the caller's reference while it waits.
Routine PushMnager::SendOnceTheScriptsRun(std::string token) {
  while (!Lua::IsInitialize()) co_yield kNextFrame;
  Send(token);
}

void PushMnager::SetRequestPermission() {
  PlayerPrefs::SetInt("Asked PushPermission", 1);
  PlayerPrefs::Save();
}

void PushMnager::OnEnable() {
  Phone::Get().cloud->SetTokenListener(OnMainThread([self = Ref(this)](const std::string& token) {
    if (self) self->OnTokenReceived(token);
  }));
}

void PushMnager::OnDisable() {
  // If a newer component has already become the instance, the listener is its own and must stay.
  if (instance == this) Phone::Get().cloud->SetTokenListener(nullptr);
}

void PushMnager::OnTokenReceived(const std::string& token) {
  pushKey = token;
  Debug::Log("[OnTokenReceived]");
  if (!autoSendToken) return;
  if (Lua::IsInitialize()) return Send(token);
  StartCoroutine(SendOnceTheScriptsRun(token));
}

}  // namespace rivelane
