// The services that a player signs in with. No token that they give may be logged.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "device/answer.h"

namespace rivelane {

// The user's id at each provider that the account is linked to, by the provider's id.
using ProviderRecords = std::map<std::string, std::string>;

// Signs in through a provider's web page. It is how an Android phone reaches Apple.
class FederatedAuth {
 public:
  using Result = TaskResult<ProviderRecords>;

  virtual ~FederatedAuth() = default;

  virtual void SignIn(const std::string& provider, Answer<Result> answer) = 0;
  virtual bool HasCurrentUser() const = 0;
  virtual void Reauthenticate(const std::string& provider, Answer<Result> answer) = 0;
};

// The iPhone's own sign-in. An answer of nothing is an error, a cancellation included.
class AppleIdAuth {
 public:
  struct Credential {
    std::optional<std::string> user_id;  // None for another kind, such as a saved password.
  };
  enum class CredentialState { Authorized, Revoked, NotFound, Transferred };

  virtual ~AppleIdAuth() = default;

  virtual bool IsSupported() const = 0;
  virtual void LogIn(Answer<std::optional<Credential>> answer) = 0;
  // With a credential that the phone already has.
  virtual void QuickLogIn(Answer<std::optional<Credential>> answer) = 0;
  virtual void GetCredentialState(const std::string& user_id,
                                  Answer<std::optional<CredentialState>> answer) = 0;
};

struct GoogleUser {
  std::string id;
  std::string name;
  std::string email;
  std::string picture_url;
  std::optional<std::string> id_token;
};

class GoogleAuth {
 public:
  struct Configuration {
    std::string web_client_id;
    bool request_id_token = false;
    bool use_games_sign_in = false;
  };
  using Result = TaskResult<GoogleUser>;

  virtual ~GoogleAuth() = default;

  virtual void Configure(const Configuration& configuration) = 0;
  virtual void SignIn(Answer<Result> answer) = 0;
  // Fails unless the player has signed in before, and not out.
  virtual void SignInSilently(Answer<Result> answer) = 0;
  virtual void SignOut() = 0;
  // Also withdraws the application's access to the account.
  virtual void Disconnect() = 0;
};

struct FacebookToken {
  std::string user_id;
  std::string text;
  std::vector<std::string> permissions;
};

struct GraphResult {
  std::string text;
  std::string error;
  bool cancelled = false;
};

class Facebook {
 public:
  virtual ~Facebook() = default;

  // It has no way to fail, except never to answer.
  virtual void Initialize(Answer<> answer) = 0;
  virtual bool IsInitialized() const = 0;
  // Counts a use of the application in its statistics.
  virtual void ActivateApp() = 0;

  // Whether it worked shows in the token.
  virtual void LogIn(const std::vector<std::string>& permissions, Answer<> answer) = 0;
  virtual void LogOut() = 0;
  virtual std::optional<FacebookToken> CurrentToken() const = 0;

  // A GET of the Graph API.
  virtual void Get(const std::string& query, Answer<std::optional<GraphResult>> answer) = 0;
};

}  // namespace rivelane
