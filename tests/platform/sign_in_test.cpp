/*
 * Runs Lua sign-in scripts for Apple, Google and Facebook against a simulated device and checks
 * the user data and log text they leave. Each test describes the device in JSON, then runs Lua
 * through Await, Start or Run. The word lists in that JSON are the device's answers, taken in
 * order with the last one repeating, so adding or moving a login call shifts the later answers.
 * After Start, the Lua global done tells whether its script has ended.
 */
#include "base/settings.h"
#include "platform/platform_test.h"

namespace rivelane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using SignIn = PlatformTest;

TEST_F(SignIn, AppleOnAndroidGivesEveryProviderRecordOrNothing) {
  UsePhone(R"("apple": {"user_id": "a-1", "linked": {"firebase": "f-1"},
                        "sign_in": ["success", "failure", "cancel", "fault", "success"]})");
  // The five answers go to the four Login calls and the last LogInSilently. The first silent call
  // takes none; if it did, Login would meet the failure. The loop gets failure, cancel and fault,
  // and none of them may leave a user.
  Await(R"(
    wait(AppleLogin.LogInSilently())
    expect(AppleLogin.UserIDs, nil)

    wait(AppleLogin.Login())
    expect(AppleLogin.UserIDs, {["apple.com"] = "a-1", firebase = "f-1"})
    wait(AppleLogin.GetCredentialState("someone else"))
    expect(AppleLogin.UserIDs["apple.com"], "a-1")

    for attempt = 1, 3 do
      wait(AppleLogin.Login())
      expect(AppleLogin.UserIDs, nil)
    end
    wait(AppleLogin.LogInSilently())
    expect(AppleLogin.UserIDs["apple.com"], "a-1")
    expect(AppleLogin.AuthManager, nil))");
  EXPECT_THAT(TakeLogged(LogType::Error),
              Mention("[AppleLogin] Got Error: apple failed",
                      "[AppleLogin] Got Unexpected Exception?!?apple broke down"));
}

TEST_F(SignIn, AppleOnAnIPhoneAnswersThroughAPumpThatSurvivesARestart) {
  UsePhone(R"("system": "iphone",
              "apple": {"user_id": "a-1", "sign_in": ["cancel", "fault", "success"],
                        "credential_state": ["success", "success", "fault", "failure", "success"]})");
  // The manager has to exist before Restart, because the script below never calls Init and still
  // needs its answers.
  Run("AppleLogin.Init() assert(AppleLogin.AuthManager)");
  Restart();
  // The five checks take the credential_state answers, and the three Login calls take cancel,
  // fault and success. A success for a check means only that the state was found out: the first
  // reports a-1 as revoked, the second does not know a-2. The last check brings a-1 back after an
  // error, so a check can set the user as well as clear it.
  Await(R"(
    local function user_after(routine)
      wait(routine)
      return AppleLogin.UserIDs and AppleLogin.UserIDs["apple.com"] or "nobody"
    end
    local check = AppleLogin.GetCredentialState

    AppleLogin.UserIDs = {["apple.com"] = "a-1"}
    expect(user_after(check("a-1")), "nobody")  -- Revoked.
    expect(user_after(AppleLogin.LogInSilently()), "nobody")
    expect(user_after(AppleLogin.Login()), "nobody")
    expect(user_after(AppleLogin.Login()), "nobody")  -- A password, not an Apple ID.
    expect(user_after(AppleLogin.Login()), "a-1")
    expect(user_after(check("a-2")), "nobody")  -- Not found.
    expect(user_after(AppleLogin.LogInSilently()), "a-1")
    expect(user_after(check("a-1")), "a-1")  -- Transferred.
    expect(user_after(check("a-1")), "nobody")  -- An error.
    expect(user_after(check("a-1")), "a-1"))");
}

TEST_F(SignIn, AppleEndsAtOnceWhereItIsNotSupported) {
  UsePhone(R"("apple": {"user_id": "a-1", "sign_in": ["success"], "unsupported": true})");
  Step();
  for (const char* system : {"iphone", "windows"}) {
    Settings::Merge(fmt::format(R"({{"device": {{"system": "{}"}}}})", system), "test");
    // No step comes between Start and the assertion, so Login has to finish within Start itself.
    Start("wait(AppleLogin.Login())");
    Run("assert(done and not AppleLogin.UserIDs and not AppleLogin.IsCurrentPlatformSupported())");
  }
}

TEST_F(SignIn, GoogleKeepsItsFirstConfigurationAndForgetsTheUserOnLogOut) {
  UseSettings(R"({"google_web_client_id": "client", "device": {"google": {
      "client_id": "client", "user_id": "g-1", "name": "Ada", "token": "secret",
      "sign_in": ["cancel", "failure", "fault", "success"]}}})");
  // The loop uses up cancel, failure and fault. By then the client id has been taken, so the new
  // webClientId changes nothing and the fourth login succeeds.
  Await(R"(
    for attempt = 1, 3 do
      wait(GoogleLogin.Login())
      expect(GoogleLogin.user, nil)
    end
    GoogleLogin.webClientId = "too late"
    wait(GoogleLogin.Login())
    expect(GoogleLogin.user, {id = "g-1", name = "Ada", idToken = "secret"})
    wait(GoogleLogin.LogInSilently())
    expect(GoogleLogin.user.id, "g-1")

    GoogleLogin.LogOut()
    expect(GoogleLogin.user, nil)
    wait(GoogleLogin.LogInSilently())
    expect(GoogleLogin.user, nil))");
  EXPECT_THAT(TakeLogged(LogType::Error),
              Mention("[GoogleLogin] Got Error: Failed google failed",
                      "[GoogleLogin] Got Unexpected Exception?!?", "[GoogleLogin] Got Error: "));
  EXPECT_THAT(TakeInfo(), Not(HasSubstr("secret")));
}

TEST_F(SignIn, ServicesThatAreNotConfiguredInventNoUser) {
  Await(R"(
    wait(GoogleLogin.Login())
    wait(AppleLogin.Login())
    assert(not GoogleLogin.user and not AppleLogin.UserIDs))");
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("google is unavailable", "apple is unavailable"));
}

TEST_F(SignIn, FacebookKeepsThePreviousProfileWhenAnAnswerIsUnusable) {
  UsePhone(R"("facebook": {"user_id": "f-1", "name": "Ada", "picture_url": "https://p.test/a",
      "token": "secret", "initialize": ["success"], "sign_in": ["cancel", "failure", "success"],
      "graph": ["fault", "success", "failure", "cancel", "fault"]})");
  // The first two of seven logins get cancel and failure; the other five succeed because the last
  // sign_in answer repeats. Each success takes one graph answer: fault gives no profile, success
  // fills in Ada, and the failure, cancel and fault after it must leave her name and picture
  // alone.
  Await(R"(
    for attempt = 1, 2 do
      wait(FBManager.LogIn())
      expect({FBManager.IsLoggedIn, FBManager.ID}, {false, ""})
    end
    wait(FBManager.LogIn())
    expect({FBManager.IsLoggedIn, FBManager.IsRecvedMyData, FBManager.Nickname, FBManager.URL},
           {true, false, "", ""})

    for attempt = 1, 4 do
      wait(FBManager.LogIn())
      expect({FBManager.IsRecvedMyData, FBManager.Nickname, FBManager.URL},
             {true, "Ada", "https://p.test/a"})
    end
    expect(Device.FacebookToken.current,
           {text = "secret", permissions = {"public_profile", "email", "user_friends"}})
    expect(FBManager.SavedID, ""))");
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("not valid JSON", "not valid JSON"));
  EXPECT_THAT(TakeInfo(),
              AllOf(HasSubstr("Facebook Error : facebook failed"), Not(HasSubstr("secret"))));
}

TEST_F(SignIn, FacebookGivesUpAfterFiveSecondsAndStillAnnouncesALateStart) {
  UsePhone(R"("facebook": {"initialize": ["success"], "delay": 8})");
  DefineNotes();
  Start("Message_Pub = note 'published' wait(FBManager.LogIn())");
  StepSeconds(4.9);
  // At 4.9 seconds the login still waits. This Init must not begin the five seconds anew, or done
  // would still be false at 5.1.
  Run("expect(done, false) FBManager.Init()");
  StepSeconds(0.2);
  Run("expect(done, true)");

  // Takes the clock to 15.1 seconds, past the delay of 8 and past 12.9, where an answer to the
  // second Init would fall.
  StepSeconds(10);
  Await("hear{'published FB_Initialized'}");
  EXPECT_THAT(shown_, ElementsAre("tells Facebook that the application runs"));
}

TEST_F(SignIn, TheFacebookIdIsSavedOnlyWhenAskedAndClearedWithTheLogin) {
  UsePhone(R"("facebook": {"user_id": "f-1", "signed_in": true, "initialize": ["success"]})");
  DefineNotes();
  // Load starts Facebook only if an FBID is saved, even an outdated one, and Save before that
  // start writes nothing. LogOut removes the saved id but keeps the connection; ClearAuthData is
  // what resets IsConnected.
  Await(R"(
    local prefs = Engine.PlayerPrefs
    Message_Pub = note "published"
    FBManager.Save()
    FBManager.Load()
    expect({FBManager.IsConnected, prefs.HasKey("FBID")}, {false, false})

    prefs.SetString("FBID", "old")
    FBManager.Load()
    hear{"published FB_Initialized"}
    FBManager.Save()
    expect({FBManager.SavedID, prefs.GetString("FBID")}, {"f-1", "f-1"})

    FBManager.LogOut()
    expect({FBManager.IsLoggedIn, FBManager.IsConnected, prefs.HasKey("FBID")}, {false, true, false})

    local lua = Ostrand.Lua
    lua.Save_AuthKeys("id", "password")
    lua.ClearAuthData()
    expect({FBManager.IsConnected, lua.Get_UserId(), lua.Get_UserPW()},
           {false, lua.Get_EmptyValue(), lua.Get_EmptyValue()}))");
}

struct Provider {
  const char* name;
  const char* phone;
  const char* login;
  // Must not give nil, which would leave a gap in the Lua table where this is compared next to
  // done.
  const char* user;  // The id of the signed-in user, or false.

  friend void PrintTo(const Provider& provider, std::ostream* out) { *out << provider.name; }
};

class LateAnswers : public SignIn, public testing::WithParamInterface<Provider> {
 protected:
  // Half a second after the first, which is either still waiting or was stopped by a restart.
  void ExpectTheSecondAttemptToHaveItsOwnAnswer(bool first_waits) {
    // With a delay of 1, the first answer is due at 1.0 and the second, asked for at 0.5, at 1.5.
    // The 0.6 below stops at 1.1, between the two.
    StepSeconds(0.5);
    Start(fmt::format("wait({}) user = {}", GetParam().login, GetParam().user));
    StepSeconds(0.6);
    // After a restart the coroutine that sets first_ended is gone, so there is nothing to wait
    // for.
    if (first_waits) {
      ASSERT_TRUE(StepUntil("first_ended"));
      Run(fmt::format("expect({{done, {}}}, {{false, false}})", GetParam().user));
    }
    StepSeconds(0.5);
    ASSERT_TRUE(StepUntil("done"));
    Run("expect(user, 'u-1')");
  }

  // Has its own coroutine and flag, because done belongs to the second attempt's script.
  void StartTheFirstAttempt() {
    Run(fmt::format(
        "Ostrand.App.StartCoroutine(function() coroutine.yield({}) first_ended = true end)",
        GetParam().login));
  }
};

// The first answer, a cancellation, comes before the second, a success.
TEST_P(LateAnswers, EndOnlyTheAttemptThatAskedAndSetAResultOnlyForTheLatest) {
  UsePhone(GetParam().phone);
  StartTheFirstAttempt();
  ExpectTheSecondAttemptToHaveItsOwnAnswer(true);

  // Takes the third answer. The restart comes before any step, so this cancellation arrives late
  // and must not end the next login.
  StartTheFirstAttempt();
  Restart();
  ExpectTheSecondAttemptToHaveItsOwnAnswer(false);
}

INSTANTIATE_TEST_SUITE_P(
    , LateAnswers,
    testing::Values(Provider{"Google",
                             R"("google": {"user_id": "u-1", "delay": 1,
                               "sign_in": ["cancel", "success", "cancel", "success"]})",
                             "GoogleLogin.Login()",
                             "GoogleLogin.user and GoogleLogin.user.id or false"},
                    Provider{"AppleOnAndroid",
                             R"("apple": {"user_id": "u-1", "delay": 1,
                              "sign_in": ["cancel", "success", "cancel", "success"]})",
                             "AppleLogin.Login()",
                             "AppleLogin.UserIDs and AppleLogin.UserIDs['apple.com'] or false"},
                    Provider{"AppleOnAnIPhone",
                             R"("system": "iphone", "apple": {"user_id": "u-1", "delay": 1,
                               "sign_in": ["cancel", "success", "cancel", "success"]})",
                             "AppleLogin.Login()",
                             "AppleLogin.UserIDs and AppleLogin.UserIDs['apple.com'] or false"}),
    [](const auto& provider) { return std::string(provider.param.name); });

}  // namespace
}  // namespace rivelane
