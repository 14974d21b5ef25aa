// Google Sign-In. Scripts yield one of the routines, and then read `user`. Each routine ends when
// its own answer comes, which sets `user` only if no later sign-in has begun. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "device/sign_in.h"
#include "engine/routines/routine.h"
#include "platform/sign_in/sign_in_attempts.h"

namespace rivelane {

class GoogleLogin {
 public:
  static Routine Login();
  static Routine LogInSilently();

  static void Reset();
  static void LogOut();
  static void OnDisconnect();

  // At first the setting `google_web_client_id`. The first sign-in of the process takes it, and
  // later changes have no effect.
  static std::string& webClientId();

  // None while signing in, and after a failure or a cancellation.
  static inline std::optional<GoogleUser> user;

 private:
  using Attempt = void (GoogleAuth::*)(Answer<GoogleAuth::Result>);

  static Routine SignIn(Attempt attempt);

  static inline std::optional<GoogleAuth::Configuration> configuration;
  static inline SignInAttempts attempts;
};

}  // namespace rivelane
