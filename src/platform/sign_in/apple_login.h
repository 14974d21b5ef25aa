// Sign in with Apple: natively on an iPhone, through Firebase on Android. Scripts yield one of the
// routines, and then read UserIDs. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "device/sign_in.h"
#include "engine/scene/behaviour.h"
#include "platform/sign_in/sign_in_attempts.h"

namespace rivelane {

// Holds the iPhone's answers until Update is called.
class AppleAuthManager {
 public:
  static bool IsCurrentPlatformSupported();

  void Update();
};

class AppleLoginBehaviour final : public Behaviour {
 private:
  void OnUpdate() override;
};

class AppleLogin {
 public:
  static bool IsCurrentPlatformSupported();

  // Once in a process. The routines call it themselves.
  static void Init();
  static void Reset();

  // Where the sign-in is not supported, they end at once with no result. Each ends when its own
  // answer comes, which sets the result only if no later sign-in has begun.
  static Routine Login();
  static Routine LogInSilently();

  // Keeps or drops the user, as the iPhone says. Anywhere else it ends at once.
  static Routine GetCredentialState(std::string userId);

  // By provider id. None while signing in, and after a failure or a cancellation.
  static inline std::optional<ProviderRecords> UserIDs;
  static inline Shared<AppleAuthManager> AuthManager;  // On an iPhone only.

 private:
  static Routine SignIn(bool silently);
  static void SignInOnAndroid(bool silently, const SignInAttempts::Waiting& attempt);
  static void SignInOnIPhone(bool silently, const SignInAttempts::Waiting& attempt);

  static inline SignInAttempts attempts;
  static inline bool isInit = false;
};

}  // namespace rivelane
