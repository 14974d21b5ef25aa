/*
 * Signs the player in with Apple and leaves the outcome in UserIDs, which stays empty when there
 * is none. Android goes through federated sign-in, whose answers are posted to the main thread. On
 * the iPhone, answers wait in the IPhoneAnswers queue until AppleLoginBehaviour's update runs it
 * through the manager. The login routines yield each frame until their answer has been handled, so
 * on the iPhone Init must have set up that pump first.
 */
#include "platform/sign_in/apple_login.h"

#include "base/immortal.h"
#include "device/phone.h"
#include "engine/scene/scene.h"
#include "foundation/debug.h"
#include "platform/callback_queue.h"
#include "platform/on_main_thread.h"

namespace rivelane {
namespace {

using Credential = std::optional<AppleIdAuth::Credential>;
using CredentialState = std::optional<AppleIdAuth::CredentialState>;

constexpr const char* kProviderId = "apple.com";

// Not the manager's own, since a script may drop the manager while an answer is on its way.
struct IPhoneAnswers : CallbackQueue {};

bool RunsOn(SystemKind system) { return Phone::Get().hardware->System() == system; }

// Without a cause, the failure's own text is logged instead.
void LogAppleFailure(const TaskFailure& failure) {
  Debug::LogError(failure.cause ? "[AppleLogin] Got Error: " + failure.cause->message
                                : "[AppleLogin] Got Unexpected Exception?!?" + failure.text);
}

}  // namespace

bool AppleAuthManager::IsCurrentPlatformSupported() {
  return RunsOn(SystemKind::IPhone) && Phone::Get().apple_id_auth->IsSupported();
}

void AppleAuthManager::Update() { Immortal<IPhoneAnswers>().Run(); }

void AppleLoginBehaviour::OnUpdate() {
  // The local copy keeps the manager alive if a callback run by Update drops AuthManager.
  if (const auto manager = AppleLogin::AuthManager) manager->Update();
}

bool AppleLogin::IsCurrentPlatformSupported() {
  return RunsOn(SystemKind::Android) || AppleAuthManager::IsCurrentPlatformSupported();
}

void AppleLogin::Init() {
  // On an unsupported device isInit stays false, so a later call checks again.
  if (isInit || !IsCurrentPlatformSupported()) return;
  isInit = true;
  if (!RunsOn(SystemKind::IPhone)) return;

  AuthManager = MakeShared<AppleAuthManager>();
  GameObject& pump = GameObject::Create("AppleLoginBehaviour");
  // isInit outlasts a scene load, so Init would not make a second pump; this one has to survive,
  // or queued answers would never run.
  Scene::DontDestroyOnLoad(pump);
  pump.AddComponent<AppleLoginBehaviour>();
}

void AppleLogin::Reset() { UserIDs.reset(); }

Routine AppleLogin::Login() { return SignIn(false); }

Routine AppleLogin::LogInSilently() { return SignIn(true); }

// Clearing UserIDs first keeps an earlier login from passing for the result of this one. The wait
// ends when the attempt is ended, so each path below must end it.
Routine AppleLogin::SignIn(bool silently) {
  Init();
  Reset();
  if (!IsCurrentPlatformSupported()) co_return;
  const SignInAttempts::Waiting attempt = attempts.Begin();
  RunsOn(SystemKind::Android) ? SignInOnAndroid(silently, attempt)
                              : SignInOnIPhone(silently, attempt);
  while (*attempt) co_yield kNextFrame;
}

void AppleLogin::SignInOnAndroid(bool silently, const SignInAttempts::Waiting& attempt) {
  const auto finish = OnMainThread([attempt](const FederatedAuth::Result& result) {
    if (result.failure) LogAppleFailure(*result.failure);
    if (attempts.End(attempt)) UserIDs = result.value;
  });
  FederatedAuth& auth = *Phone::Get().federated_auth;
  if (!silently) {
    auth.SignIn(kProviderId, finish);
  } else if (auth.HasCurrentUser()) {
    auth.Reauthenticate(kProviderId, finish);
  } else {
    // With no current user there is nothing to renew: the attempt ends at once, without a prompt,
    // and UserIDs stays empty.
    attempts.End(attempt);
  }
}

void AppleLogin::SignInOnIPhone(bool silently, const SignInAttempts::Waiting& attempt) {
  const Answer<Credential> finish = [attempt](const Credential& credential) {
    // End stands first in the condition so that it runs even without a credential; otherwise a
    // cancelled login would leave SignIn waiting.
    if (attempts.End(attempt) && credential && credential->user_id) {
      UserIDs = ProviderRecords{{kProviderId, *credential->user_id}};
    }
  };
  const auto answer = Immortal<IPhoneAnswers>().Queuing(finish);
  AppleIdAuth& auth = *Phone::Get().apple_id_auth;
  silently ? auth.QuickLogIn(answer) : auth.LogIn(answer);
}

Routine AppleLogin::GetCredentialState(std::string userId) {
  if (!AppleAuthManager::IsCurrentPlatformSupported()) co_return;
  // The pump must exist before the question is asked, since it runs the answer that ends the wait
  // below.
  Init();

  // Shared with the callback, which may run after this routine has been dropped.
  const auto answered = std::make_shared<bool>(false);
  const Answer<CredentialState> finish = [answered, userId](const CredentialState& state) {
    using enum AppleIdAuth::CredentialState;
    if (state == Authorized) UserIDs = ProviderRecords{{kProviderId, userId}};
    // No answer, Revoked and NotFound forget the user; a state not named here leaves UserIDs
    // unchanged.
    if (!state || state == Revoked || state == NotFound) UserIDs.reset();
    *answered = true;
  };
  Phone::Get().apple_id_auth->GetCredentialState(userId, Immortal<IPhoneAnswers>().Queuing(finish));
  while (!*answered) co_yield kNextFrame;
}

}  // namespace rivelane
