/*
 * Runs ads and the consent form as Lua routines on a simulated phone whose settings list the
 * outcome of each request in turn, the last one repeating. A fixture method writes those lists and
 * then defines callbacks that note what they receive in the global `heard`. A test makes a call,
 * waits with `hear` for the notes in their exact order, then compares what the phone showed and
 * what was logged.
 */
#include "engine/core/application.h"
#include "platform/platform_test.h"

namespace rivelane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AdsTest : public PlatformTest {
 protected:
  // `keys` stand before a comma in the template, so they may not be empty: a test that loads
  // nothing still passes an empty "load" list. Doubled braces come out single.
  void UseAds(std::string_view keys) {
    UsePhone(fmt::format(R"("ads": {{{}, "units": {{"chips": {{"reward": "chips", "amount": 500,
        "micros": 1200, "currency": "USD", "clicked": true}}}}}})",
                         keys));
    DefineNotes();
    // `note` is called while this chunk runs, so `DefineNotes` has to come first. With no ad, `ad
    // and ad:CanShow()` is nil, and the load is noted as "loaded nil".
    Run(R"(
      local function status(error) return error.status end
      function load_ad(unit)
        AdMob.Load(unit, {keywords = {"poker"}},
                   note("loaded", function(loaded) ad = loaded return ad and ad:CanShow() end),
                   note("not loaded", status), note "opened", note "closed", note "impression",
                   note "clicked", note("not shown", status),
                   note("paid", function(value) return value.micros .. value.currency end))
      end
      rewarded = note("reward", function(reward) return reward and reward.amount end))");
  }
};

TEST_F(AdsTest, StartsWithTheTestDevicesOnlyIfThereAreAny) {
  UseAds(R"("load": [])");
  Await(R"(
    local started = note("started", function(status) return status.ready and AdMob.IsInitialized end)
    AdMob.Initialize(started)
    hear{"started true"}
    AdMob.AddTestDevice("A")
    AdMob.AddTestDevice("B")
    AdMob.Initialize(started)
    hear{"started true"})");
  EXPECT_THAT(shown_, ElementsAre("serves test ads to SIMULATOR, A, B"));
}

// The unknown unit is refused without using up an outcome. The next two loads take "failure" and
// "fault", and the second of them calls back with no ad. Playing that nil ad still answers, but in
// a later frame, with a nil reward.
TEST_F(AdsTest, AnAdLoadsOrFailsAndRewardsOnlyWhenWatchedToItsEnd) {
  UseAds(R"("load": ["failure", "fault", "success"], "show": ["success", "cancel", "failure"])");
  // The loop's rounds take the three "show" outcomes. A cancelled ad has the same events as a
  // watched one except the reward, which comes before the close. The last call plays the third ad
  // again and gets Used, so a failed show spends an ad too.
  Await(R"(
    load_ad("no such unit")  hear{"not loaded Unavailable"}
    load_ad("chips")         hear{"not loaded Failed"}
    load_ad("chips")         hear{"loaded nil"}
    AdMob.Play(ad, rewarded)
    expect(heard, {})
    hear{"reward nil"}

    for _, events in ipairs{
      {"opened 0", "impression 0", "paid 1200USD", "clicked 0", "reward 500.0", "closed 0"},
      {"opened 0", "impression 0", "paid 1200USD", "clicked 0", "closed 0"},
      {"not shown Failed"},
    } do
      load_ad("chips")          hear{"loaded true"}
      AdMob.Play(ad, rewarded)  hear(events)
    end
    AdMob.Play(ad, rewarded)  hear{"not shown Used"})");
}

TEST_F(AdsTest, AnAdThatPlaysAcrossARestartCallsNoDeadFunction) {
  UseAds(R"("load": ["success"], "show": ["success"])");
  Await("load_ad('chips') hear{'loaded true'}");
  Run(R"(
    AdMob.Play(ad, function() LogError("a dead function ran") end)
    Ostrand.Platform.Restart())");
  // Two steps carry out the restart. The new scripts have no `note` or `heard`, so both are
  // defined again.
  Step(2);
  DefineNotes();
  Await(R"(
    AdMob.Load("chips", Device.AdRequest(), note("loaded", type))
    hear{"loaded userdata"})");
  EXPECT_THAT(shown_, ElementsAre("plays an ad"));
}

TEST_F(AdsTest, TheShimFailsEveryRequestAtOnceWithOrWithoutAUser) {
  DefineNotes();
  Run(R"(
    local played = note("played", function(result, detail) return result .. " " .. detail end)
    CIronSource.Play("lobby", played)
    UserData = {GetUserIDString = function() return "7" end}
    CIronSource.Play("lobby", played)
    CIronSource.Play(nil, nil)
    expect(heard, {"played 6 FAILED_Video_NULL", "played 6 FAILED_Video_NULL"})
    expect(CIronSource.IsAvil, false))");
  Application::SetPaused(true);

  auto lines = TakeLogged(LogType::Log);
  // `note` logs its own name, so those lines are dropped first. `Initialize` is logged after the
  // first `OnPlay`, once there is a user, and not again for the third call.
  std::erase(lines, "played");
  EXPECT_THAT(lines,
              Mention("IronSourceController::InitEvent", "::OnPlay", "::Clear - from::Initialize",
                      "Controller::Initialize", "::OnPlay", "::OnPlay", "::IsAvil", "::True"));
}

class ConsentTest : public PlatformTest {
 protected:
  void UseConsent(std::string_view keys) {
    UsePhone(fmt::format(R"("consent": {{{}}})", keys));
    DefineNotes();
    Run(R"(
      Ump, Status = Bridge.GoogleUmp, Device.ConsentStatus
      local function outcome(error) return error and error.status or "ok" end
      Ump.CallbackReg(note("updated", outcome),
                      note("loaded", function(form, error) return form and "form" or outcome(error) end),
                      note("dismissed", outcome)))");
  }
};

// While consent is required, an update goes on to load and show the form, and each dismissal loads
// a new one. A failed show waits to be asked for again, but a cancelled one is repeated at once.
// The answer makes the status Obtained, so the next update stops at the loaded form.
TEST_F(ConsentTest, TheFormIsShownUntilItIsAnsweredAndAgainAfterAReset) {
  UseConsent(R"("device_id": "TEST-DEVICE-HASHED-ID", "update": ["success"], "load": ["success"],
                "show": ["failure", "cancel", "success"])");
  Await(R"(
    Ump.UpdateConsentInformation()
    hear{"updated ok", "loaded form", "dismissed Failed", "loaded form"}
    Ump.ShowConsentForm()
    hear{"dismissed ok", "loaded form", "dismissed ok", "loaded form"}
    Ump.UpdateConsentInformation()
    hear{"updated ok", "loaded form"}
    expect(Device.Consent.status, Status.Obtained)

    Ump.ResetConsentInformation()
    Ump.UpdateConsentInformation()
    hear{"updated ok", "loaded form", "dismissed ok", "loaded form"})");
  // The failed show puts nothing on the screen; the cancelled one, the answered one and the one
  // after the reset make three.
  EXPECT_THAT(shown_, testing::SizeIs(3));
  EXPECT_THAT(TakeLogged(LogType::Error),
              Mention("Failed to show consent form with error: consent failed"));
  EXPECT_THAT(TakeInfo(), HasSubstr("updated to Required. You may load the consent form."));
}

TEST_F(ConsentTest, AFormThatFailedToShowIsLoadedAgainAndShownOnlyWhenAsked) {
  UseConsent(
      R"("required": true, "update": ["success"], "load": ["success"], "show": ["failure"])");
  Await(R"(
    for ask = 1, 2 do
      Ump.UpdateConsentInformation()
      hear{"updated ok", "loaded form", "dismissed Failed", "loaded form"}
      for frame = 1, 100 do wait() end
      expect(heard, {})
    end
    Ump.ShowConsentForm()
    hear{"dismissed Failed", "loaded form"}
    for frame = 1, 100 do wait() end
    expect(heard, {}))");
  EXPECT_THAT(TakeLogged(LogType::Error), testing::SizeIs(3));
}

// Asked while the form that replaces one that failed to show is loading, the show waits for it.
// One request is kept, and a show outweighs a load.
TEST_F(ConsentTest, AShowAskedForDuringALoadIsCarriedOutOnceWhenItEnds) {
  UseConsent(R"("required": true, "update": ["success"], "load": ["success"],
                "show": ["failure", "success"])");
  // The three requests arrive while the replacement form is loading. That load ends, one show
  // follows, and the last "loaded form" is the reload after its dismissal.
  Await(R"(
    Ump.UpdateConsentInformation()
    hear{"updated ok", "loaded form", "dismissed Failed"}
    Ump.ShowConsentForm()
    Ump.LoadConsentForm()
    Ump.ShowConsentForm()
    hear{"loaded form", "dismissed ok", "loaded form"}
    for frame = 1, 100 do wait() end
    expect(heard, {})
    expect(Device.Consent.status, Status.Obtained))");
  EXPECT_THAT(shown_, testing::SizeIs(1));
  EXPECT_THAT(TakeLogged(LogType::Error),
              Mention("Failed to show consent form with error: consent failed"));
}

// A player who keeps closing the form sees it again each time, and however often the scripts ask
// meanwhile there is only the one form. Each step takes a second.
TEST_F(ConsentTest, OnlyOneFormIsLoadedOrShownAtATime) {
  UseConsent(R"("required": true, "update": ["success"], "load": ["success"], "show": ["cancel"],
                "delay": 1)");
  // Each request takes one second, so 1.05 seconds finish one and start the next. `notes` is a
  // running total, as this test never empties `heard`.
  const auto step_until_heard = [this](int notes) {
    StepSeconds(1.05);
    ASSERT_TRUE(StepUntil(fmt::format("#heard >= {}", notes)));
  };
  Run("Ump.UpdateConsentInformation()");
  step_until_heard(1);
  step_until_heard(2);
  Run(R"(
    Ump.UpdateConsentInformation()
    Ump.UpdateConsentInformation()
    Ump.LoadConsentForm()
    Ump.ShowConsentForm())");
  // The form is on the screen when the four requests arrive. Its dismissal and both updates bring
  // the notes from two to five, then one load and one show add one each.
  for (const int notes : {5, 6, 7}) step_until_heard(notes);
  Run(R"(expect(heard, {"updated ok", "loaded form", "dismissed ok", "updated ok", "updated ok",
                        "loaded form", "dismissed ok"}))");
  EXPECT_THAT(shown_, testing::SizeIs(2));
  EXPECT_THAT(TakeInfo(),
              HasSubstr("The consent form is being loaded or shown: the request waits"));
}

// Here nothing makes the form required, so an update does not go on to load it. A show without a
// form calls no callback and is reported in the log alone.
TEST_F(ConsentTest, AFailureStopsTheFlowAndAFormThatIsNotRequiredIsOnlyKept) {
  UseConsent(R"("update": ["failure", "success"], "load": ["failure", "fault", "success"])");
  Await(R"(
    Ump.ShowConsentForm()
    Ump.UpdateConsentInformation()  hear{"updated Failed"}
    Ump.UpdateConsentInformation()  hear{"updated ok"}
    Ump.LoadConsentForm()           hear{"loaded Failed"}
    Ump.LoadConsentForm()           hear{"loaded ok"}
    expect(Ump.consentForm, nil)
    Ump.LoadConsentForm()           hear{"loaded form"}
    assert(Ump.consentForm)
    Ump.UpdateConsentInformation()  hear{"updated ok"})");
  EXPECT_THAT(TakeLogged(LogType::Error),
              Mention("No consent form", "Failed to update consent information with error: consent",
                      "Failed to load consent form with error: consent failed",
                      "Failed to load consent form with error: unknown error"));
}

}  // namespace
}  // namespace rivelane
