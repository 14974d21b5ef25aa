/*
 * Registers the Apple, Google and Facebook sign-in classes with the reflection registry, under the
 * names that scripts use. DescribeSignIn is the way in and runs one helper for each provider.
 * Nothing signs in here: the entries point at the login classes' own static functions and fields,
 * so a script that reads UserIDs or user after a routine sees the same variable that the C++ code
 * writes.
 */
#include "platform/describe.h"

#include "device/phone.h"
#include "platform/sign_in/apple_login.h"
#include "platform/sign_in/fb_manager.h"
#include "platform/sign_in/google_login.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Registry;

void DescribeApple(Registry& registry) {
  registry.Class<AppleAuthManager>("Device.AppleAuthManager")
      .StaticProperty("IsCurrentPlatformSupported", AppleAuthManager::IsCurrentPlatformSupported)
      .Method("Update", &AppleAuthManager::Update);
  registry.Class<AppleLoginBehaviour, Behaviour>("AppleLoginBehaviour");

  registry.Class<AppleLogin>("AppleLogin")
      .Function("IsCurrentPlatformSupported", AppleLogin::IsCurrentPlatformSupported)
      .Function("Init", AppleLogin::Init)
      .Function("Reset", AppleLogin::Reset)
      .Function("Login", AppleLogin::Login)
      .Function("LogInSilently", AppleLogin::LogInSilently)
      .Function("GetCredentialState", AppleLogin::GetCredentialState)
      .Names("userId")
      .StaticField("UserIDs", &AppleLogin::UserIDs)
      .StaticField("AuthManager", &AppleLogin::AuthManager);
}

void DescribeGoogle(Registry& registry) {
  registry.Class<GoogleUser>("Device.GoogleUser")
      .ReadOnly("id", &GoogleUser::id)
      .ReadOnly("name", &GoogleUser::name)
      .ReadOnly("email", &GoogleUser::email)
      .ReadOnly("pictureUrl", &GoogleUser::picture_url)
      .ReadOnly("idToken", &GoogleUser::id_token);

  // Taking the address of webClientId() calls it, so the setting is read during registration and
  // must be available by then. The string is a function-local static, so the address stays good
  // for the rest of the process.
  registry.Class<GoogleLogin>("GoogleLogin")
      .Function("Login", GoogleLogin::Login)
      .Function("LogInSilently", GoogleLogin::LogInSilently)
      .Function("Reset", GoogleLogin::Reset)
      .Function("LogOut", GoogleLogin::LogOut)
      .Function("OnDisconnect", GoogleLogin::OnDisconnect)
      .StaticField("webClientId", &GoogleLogin::webClientId())
      .StaticField("user", &GoogleLogin::user);
}

void DescribeFacebook(Registry& registry) {
  // The lambda puts off the lookup of the phone's service until `current` is read, so registration
  // itself does not touch the service.
  registry.Class<FacebookToken>("Device.FacebookToken")
      .StaticProperty("current", [] { return Phone::Get().facebook->CurrentToken(); })
      .ReadOnly("userId", &FacebookToken::user_id)
      .ReadOnly("text", &FacebookToken::text)
      .ReadOnly("permissions", &FacebookToken::permissions);

  // IsRecvedMyData and SavedID are plain fields, but they go through getters, so scripts can read
  // them and are given no way to assign them.
  registry.Class<FBManager>("FBManager")
      .Function("Init", FBManager::Init)
      .Function("LogIn", FBManager::LogIn)
      .Function("LogOut", FBManager::LogOut)
      .Function("Save", FBManager::Save)
      .Function("Load", FBManager::Load)
      .Function("ClearConnected", FBManager::ClearConnected)
      .StaticProperty("IsLoggedIn", FBManager::IsLoggedIn)
      .StaticProperty("IsConnected", FBManager::IsConnected)
      .StaticProperty("ID", FBManager::ID)
      .StaticProperty("Nickname", FBManager::Nickname)
      .StaticProperty("URL", FBManager::URL)
      .StaticProperty("IsRecvedMyData", [] { return FBManager::IsRecvedMyData; })
      .StaticProperty("SavedID", [] { return FBManager::SavedID; })
      .Constant("InstalledFriends", FBManager::InstalledFriends);
}

}  // namespace

void DescribeSignIn(Registry& registry) {
  DescribeApple(registry);
  DescribeGoogle(registry);
  DescribeFacebook(registry);
}

}  // namespace rivelane
