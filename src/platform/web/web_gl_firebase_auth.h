// The web build's sign-in state, which its page fills in. This build has no page: there is nothing
// to wait for, and only one of the page's results does anything.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace rivelane {

class WebGLFirebaseAuth {
 public:
  enum class PROVIDER_ID_ENUM { None, Facebook, Apple, Google };
  using PageResult = std::optional<std::string>;

  static void Reset();

  static Routine TryInit() { return nullptr; }
  static Routine TrySessionLogin() { return nullptr; }
  static Routine TrySocialLogin(const Value& /*social*/) { return nullptr; }
  static Routine TrySocialSideLogin(const Value& /*social*/) { return nullptr; }
  static void SignOut() {}
  static void SideSignOut() {}

  // "RPU" and then a JSON record of a second account. Anything else only clears sideProviderId.
  static void SocialSideLoginOK(const PageResult& result);

  // The page's other results, by name, and what becomes of them.
  static constexpr const char* kIgnoredResults[] = {
      "InitFirebaseOK", "InitFirebaseFall", "SessionLoginOK", "SessionLoginFall",
      "SocialLoginOK",  "SocialLoginFall",  "SignOutOK",      "SignOutFall",
  };
  static void Ignore(const PageResult& /*result*/) {}

  static inline bool initialized = false;
  static inline std::vector<std::string> PROVIDER_ID_STR{"None", "facebook.com", "apple.com",
                                                         "google.com"};
  static inline PROVIDER_ID_ENUM curProviderId = PROVIDER_ID_ENUM::None;
  static inline PROVIDER_ID_ENUM sideProviderId = PROVIDER_ID_ENUM::None;
  static inline std::string uid;
  static inline std::string sideUid;
  static inline std::string FBNick;
  static inline std::string FBPotoURL;
  static inline std::string FBAccessToken;
  static inline std::string FBSideAccessToken;
};

// What the page calls, by the names of its results. Its description forwards them.
class FirebaseAuthHandler final : public Behaviour {};

}  // namespace rivelane
