/*
 * Runs Login and LogInSilently through one routine, SignIn, which takes the service method to
 * call. It configures the service, begins an attempt and waits until that attempt's own answer has
 * come.
 */
#include "platform/sign_in/google_login.h"

#include <fmt/format.h>

#include "base/settings.h"
#include "device/phone.h"
#include "foundation/debug.h"
#include "platform/on_main_thread.h"

namespace rivelane {
namespace {

GoogleAuth& Google() { return *Phone::Get().google_auth; }

void LogGoogleFailure(const TaskFailure& failure) {
  if (const auto& cause = failure.cause) {
    Debug::LogError(fmt::format("[GoogleLogin] Got Error: {} {}", cause->status, cause->message));
  } else {
    Debug::LogError("[GoogleLogin] Got Unexpected Exception?!?" + failure.text);
  }
}

}  // namespace

Routine GoogleLogin::Login() { return SignIn(&GoogleAuth::SignIn); }

Routine GoogleLogin::LogInSilently() { return SignIn(&GoogleAuth::SignInSilently); }

void GoogleLogin::Reset() { user.reset(); }

void GoogleLogin::LogOut() {
  Reset();
  Google().SignOut();
}

void GoogleLogin::OnDisconnect() {
  Reset();
  Google().Disconnect();
}

std::string& GoogleLogin::webClientId() {
  static std::string id = Settings::GetText("google_web_client_id");
  return id;
}

Routine GoogleLogin::SignIn(Attempt attempt) {
  if (!configuration) {
    configuration.emplace();
    configuration->web_client_id = webClientId();
    configuration->request_id_token = true;
  }
  Google().Configure(*configuration);

  // Cleared before the request, so a failed attempt leaves no earlier user behind.
  Reset();
  const SignInAttempts::Waiting waiting = attempts.Begin();
  (Google().*attempt)(OnMainThread([waiting](const GoogleAuth::Result& result) {
    if (result.failure) LogGoogleFailure(*result.failure);
    // End comes first in the condition because it must run on a failure too: it clears the flag
    // that the loop below waits on. If attempt A begins and then B, A's answer ends A's wait but
    // leaves `user` alone.
    if (attempts.End(waiting) && result.value) user = result.value;
  }));
  while (*waiting) co_yield kNextFrame;
}

}  // namespace rivelane
