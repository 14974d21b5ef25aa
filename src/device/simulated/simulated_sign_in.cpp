/*
 * Simulates four sign-in services, each with one account that the settings describe. A sign-in
 * waits out the section's delay, then takes the next listed outcome on the main thread, turns it
 * into what its interface expects and sends that off. Silent sign-ins, tokens and credential
 * states depend on a flag that says whether the account is signed in. Each service object has its
 * own flag and its own count of attempts, even the two that read the "apple" section, so signing
 * in to one does not sign in to the other.
 */
#include <nlohmann/json.hpp>

#include "device/simulated/simulated_service.h"
#include "device/simulated/simulated_services.h"
#include "device/simulated/simulation.h"

namespace rivelane {
namespace {

// A service with one account, which may be signed in from an earlier run.
class SimulatedAccount : public SimulatedService {
 protected:
  explicit SimulatedAccount(std::string section)
      : SimulatedService(std::move(section)), signed_in_(Setting("signed_in") == true) {}

  // Without an account there is nobody to sign in.
  Outcome Attempt() {
    // Without a user id the "sign_in" list is not asked, so none of its turns is used up.
    const Outcome outcome = Text("user_id").empty() ? Outcome::Unavailable : Next("sign_in");
    // Nothing here clears the flag, so an earlier sign-in outlasts a later attempt that fails.
    if (outcome == Outcome::Success) signed_in_ = true;
    return outcome;
  }
  // Shares the "sign_in" list with Attempt: given ["success", "cancel"], a first open sign-in
  // succeeds and a silent one after it is cancelled. While signed out it fails without using a
  // turn.
  Outcome AttemptSilently() { return signed_in_ ? Attempt() : Outcome::Failure; }

  bool signed_in_;
};

class SimulatedFederatedAuth final : public FederatedAuth, SimulatedAccount {
 public:
  SimulatedFederatedAuth() : SimulatedAccount("apple") {}

  void SignIn(const std::string& provider, Answer<Result> answer) override {
    Later([this, provider, answer] { Send(answer, Finish(Attempt(), provider)); });
  }
  bool HasCurrentUser() const override { return signed_in_; }
  void Reauthenticate(const std::string& provider, Answer<Result> answer) override {
    Later([this, provider, answer] { Send(answer, Finish(AttemptSilently(), provider)); });
  }

 private:
  Result Finish(Outcome outcome, const std::string& provider) const {
    if (outcome != Outcome::Success) return ResultOf<ProviderRecords>(outcome);
    ProviderRecords records{{provider, Text("user_id")}};
    // For provider "p" with user id "1" and "linked" set to {"q": "2"}, the records are p: 1 and
    // q: 2. An entry for "p" itself would replace the 1, as it is written later.
    for (const auto& [other, user_id] : Setting("linked").items()) records[other] = TextOf(user_id);
    return {.value = records};
  }
};

class SimulatedAppleIdAuth final : public AppleIdAuth, SimulatedAccount {
 public:
  SimulatedAppleIdAuth() : SimulatedAccount("apple") {}

  bool IsSupported() const override { return Setting("unsupported") != true; }

  void LogIn(Answer<std::optional<Credential>> answer) override {
    Later([this, answer] { Send(answer, Finish(Attempt())); });
  }
  void QuickLogIn(Answer<std::optional<Credential>> answer) override {
    Later([this, answer] { Send(answer, Finish(AttemptSilently())); });
  }

  void GetCredentialState(const std::string& user_id,
                          Answer<std::optional<CredentialState>> answer) override {
    Later([this, user_id, answer] { Send(answer, StateOf(user_id)); });
  }

 private:
  std::optional<Credential> Finish(Outcome outcome) const {
    if (outcome == Outcome::Success) return Credential{Text("user_id")};
    // A credential is there, but it is empty and names no user. The outcomes below give none at
    // all, so a cancel looks like a failure.
    if (outcome == Outcome::Fault) return Credential{};
    return std::nullopt;
  }

  // The flag is read after the delay, so the answer tells the state at that moment and not at the
  // time of the call.
  std::optional<CredentialState> StateOf(const std::string& user_id) {
    const Outcome outcome = Next("credential_state");
    if (outcome == Outcome::Fault) return CredentialState::Transferred;
    if (outcome != Outcome::Success) return std::nullopt;
    if (user_id != Text("user_id")) return CredentialState::NotFound;
    return signed_in_ ? CredentialState::Authorized : CredentialState::Revoked;
  }
};

class SimulatedGoogleAuth final : public GoogleAuth, SimulatedAccount {
 public:
  SimulatedGoogleAuth() : SimulatedAccount("google") {}

  void Configure(const Configuration& configuration) override { configuration_ = configuration; }

  void SignIn(Answer<Result> answer) override {
    // The client is checked once the delay is over, against the configuration of that moment. An
    // unknown client uses up no attempt.
    Later([this, answer] { Send(answer, KnowsClient() ? Finish(Attempt()) : UnknownClient()); });
  }
  void SignInSilently(Answer<Result> answer) override {
    Later([this, answer] {
      Send(answer, KnowsClient() ? Finish(AttemptSilently()) : UnknownClient());
    });
  }

  // Works at once, with no delay. A silent sign-in that is still waiting then finds the flag
  // cleared and fails.
  void SignOut() override { signed_in_ = false; }
  void Disconnect() override {
    SignOut();
    Simulation::Show("disconnects the Google account");
  }

 private:
  bool KnowsClient() const {
    // If the settings name no client id, whatever was configured is accepted.
    return Setting("client_id").is_null() || Text("client_id") == configuration_.web_client_id;
  }

  static Result UnknownClient() {
    const ServiceError error{"UnknownClient", "the web client id is not the application's"};
    return {.failure = TaskFailure{error.message, error}};
  }

  Result Finish(Outcome outcome) const {
    if (outcome != Outcome::Success) return ResultOf<GoogleUser>(outcome);
    GoogleUser user{Text("user_id"), Text("name"), Text("email"), Text("picture_url"), {}};
    // Left empty unless the configuration asked for it.
    if (configuration_.request_id_token) user.id_token = Text("token");
    return {.value = user};
  }

  Configuration configuration_;
};

class SimulatedFacebook final : public Facebook, SimulatedAccount {
 public:
  SimulatedFacebook() : SimulatedAccount("facebook") {}

  void Initialize(Answer<> answer) override {
    Later([this, answer] {
      // Any other outcome sends no answer at all, so the caller is left waiting and IsInitialized
      // stays false.
      if (Next("initialize") != Outcome::Success) return;
      initialized_ = true;
      Send(answer);
    });
  }
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override { Simulation::Show("tells Facebook that the application runs"); }

  void LogIn(const std::vector<std::string>& permissions, Answer<> answer) override {
    Later([this, permissions, answer] {
      // The answer carries no outcome; the caller learns it from CurrentToken. Before
      // initialization no attempt is used up, and a failed login keeps the earlier permissions.
      if (initialized_ && Attempt() == Outcome::Success) permissions_ = permissions;
      Send(answer);
    });
  }
  void LogOut() override { signed_in_ = false; }

  std::optional<FacebookToken> CurrentToken() const override {
    if (!initialized_ || !signed_in_) return std::nullopt;
    // An account signed in from an earlier run has a token too, but with no permissions until a
    // login succeeds.
    return FacebookToken{Text("user_id"), Text("token"), permissions_};
  }

  // Whatever the query, it knows only the player's own profile.
  void Get(const std::string& /*query*/, Answer<std::optional<GraphResult>> answer) override {
    Later([this, answer] {
      // Without a token the "graph" list keeps its turn, and the answer's error is "facebook
      // failed".
      const Outcome outcome = CurrentToken() ? Next("graph") : Outcome::Failure;
      GraphResult result;
      switch (outcome) {
        case Outcome::Success: result.text = Profile().dump(); break;
        // Text that is not JSON, and no error beside it: the caller finds out only by parsing.
        case Outcome::Fault: result.text = "<html>Sign in to this network</html>"; break;
        case Outcome::Cancel: result.cancelled = true; break;
        default: result.error = ErrorOf(outcome).message;
      }
      Send(answer, result);
    });
  }

 private:
  Json Profile() const {
    Json profile{{"first_name", Text("name")}, {"id", Text("user_id")}};
    // Without a URL the profile has no "picture" key at all, rather than an empty one.
    if (const std::string url = Text("picture_url"); !url.empty()) {
      profile["picture"]["data"] = {{"is_silhouette", false}, {"url", url}, {"width", 200}};
    }
    return profile;
  }

  bool initialized_ = false;
  std::vector<std::string> permissions_;
};

}  // namespace

std::unique_ptr<FederatedAuth> SimulateFederatedAuth() {
  return std::make_unique<SimulatedFederatedAuth>();
}

std::unique_ptr<AppleIdAuth> SimulateAppleIdAuth() {
  return std::make_unique<SimulatedAppleIdAuth>();
}

std::unique_ptr<GoogleAuth> SimulateGoogleAuth() { return std::make_unique<SimulatedGoogleAuth>(); }

std::unique_ptr<Facebook> SimulateFacebook() { return std::make_unique<SimulatedFacebook>(); }

}  // namespace rivelane
