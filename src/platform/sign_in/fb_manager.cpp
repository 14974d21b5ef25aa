/*
 * Logs in to Facebook through the phone's service, reads the player's first name and picture, and
 * keeps the user id in PlayerPrefs. LogIn is a routine that waits a frame at a time: first for the
 * service to start, then for the login and the profile. The service's answers come back through
 * OnMainThread and end the second wait by setting a shared flag.
 */
#include "platform/sign_in/fb_manager.h"

#include <utility>

#include "device/phone.h"
#include "engine/core/player_prefs.h"
#include "engine/core/time.h"
#include "foundation/debug.h"
#include "host/lua.h"
#include "platform/json_record.h"
#include "platform/on_main_thread.h"

namespace rivelane {
namespace {

constexpr const char* kSavedIdKey = "FBID";
constexpr const char* kProfileQuery = "/me?fields=first_name,picture.width(200).height(200)";
constexpr double kSecondsToInitialize = 5;

Facebook& Service() { return *Phone::Get().facebook; }

void Remember(const std::string& id) {
  PlayerPrefs::SetString(kSavedIdKey, id);
  PlayerPrefs::Save();
  FBManager::SavedID = id;
}

void LogInToRead(Answer<> answer) {
  Service().LogIn({"public_profile", "email", "user_friends"}, OnMainThread(std::move(answer)));
}

}  // namespace

void FBManager::Init() {
  // Sets the flag and tests its old value in one step, so a call while the service is starting
  // does nothing.
  if (std::exchange(isLogining, true)) return;
  Service().Initialize(OnMainThread([] {
    Lua::Call("Message_Pub", "FB_Initialized");
    Service().ActivateApp();
    isLogining = false;
  }));
}

Routine FBManager::LogIn() {
  Init();
  const double start = Time::RealtimeSinceStartup();
  while (!Service().IsInitialized()) {
    co_yield kNextFrame;
    if (Time::RealtimeSinceStartup() - start > kSecondsToInitialize) co_return;
  }

  // Shared with the callbacks, which may answer after the routine and its locals are gone.
  const auto finished = std::make_shared<bool>(false);
  LogInToRead([finished] {
    *finished = !IsLoggedIn();
    if (*finished) return;
    Service().Get(kProfileQuery, OnMainThread([finished](const std::optional<GraphResult>& result) {
                    *finished = true;
                    // The flag is already set, but the routine looks at it only after this
                    // callback returns, when the profile is in place.
                    TakeProfile(result);
                  }));
  });
  while (!*finished) co_yield kNextFrame;
}

void FBManager::TakeProfile(const std::optional<GraphResult>& result) {
  // On an unusable answer the earlier profile stays as it was.
  if (CheckError(result)) return;
  const auto texts =
      ReadJsonTexts(result->text, {"/first_name", "/picture/data/url"}, "The Graph answer");
  if (!texts) return;
  myData = {.first_name = texts->at(0), .picture_url = texts->at(1)};
  IsRecvedMyData = true;
}

void FBManager::LogOut() {
  PlayerPrefs::DeleteKey(kSavedIdKey);
  PlayerPrefs::Save();
  Service().LogOut();
}

void FBManager::Save() {
  if (IsLoggedIn()) Remember(ID());
}

void FBManager::Load() {
  SavedID = PlayerPrefs::GetString(kSavedIdKey);
  if (IsConnected()) Init();
}

// The key stays, with an empty id, so IsConnected turns false at once and a later Load does not
// start the service.
void FBManager::ClearConnected() { Remember(""); }

bool FBManager::CheckError(const std::optional<GraphResult>& result) {
  if (!result) return true;
  if (!result->error.empty()) {
    Debug::Log("Facebook Error : " + result->error);
    return true;
  }
  return result->cancelled || result->text.empty();
}

bool FBManager::IsLoggedIn() { return Service().CurrentToken().has_value(); }

std::string FBManager::ID() { return Service().CurrentToken().value_or(FacebookToken()).user_id; }

}  // namespace rivelane
