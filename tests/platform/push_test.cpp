/*
 * Follows reminders, push tokens, deep links and short links from the host object's services to
 * the scripts. Reminders fall due as the tests advance the clock, while tokens and links come from
 * the "cloud" lists in the settings, at once or after some seconds. Steps then have to run before
 * an event reaches `shown_` or Lua. Tokens must also stay out of the log.
 */
#include "base/settings.h"
#include "base/type_name.h"
#include "device/simulated/simulated_service.h"
#include "engine/core/application.h"
#include "host/app.h"
#include "host/lua.h"
#include "platform/platform_test.h"
#include "platform/push/push_mnager.h"

namespace rivelane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Push = PlatformTest;

TEST_F(Push, TheHostObjectCarriesTheServicesInOrder) {
  Step();
  std::vector<std::string> names;
  for (const auto& behaviour : App::Self()->GetGameObject().GetComponents<Behaviour>()) {
    // Dereferencing makes `typeid` name the actual component and not `Behaviour`.
    names.push_back(TypeName(typeid(*behaviour.Get())));
  }
  EXPECT_THAT(names, ElementsAre("App", "CrashReportSystem", "FirebaseInit", "PushMnager",
                                 "LocalPushManager", "AdsCallbackPump"));
}

TEST_F(Push, ThereIsOneNotificationOfEachKindAtItsLatestTime) {
  // Times are in minutes: the first reminder would come after 6 seconds, but the second of its
  // kind replaces it and comes after 30. Times that are not a number, infinite or far too large
  // raise an error and leave the reminder already set in place.
  Run(R"(
    local push, TYPE = LocalPushManager.Get(), LocalPushManager.TYPE
    push:SetPush(TYPE.FREECHIP, "Chips", "replaced", 0.1, false)
    push:SetPush(TYPE.FREECHIP, "Chips", "are ready", 0.5, false)
    push:SetPushFromLua(2, "Spin", "cancelled", nil, 0.1, true)
    push:CancelPushFromLua(2)
    for _, minutes in ipairs{0 / 0, 1 / 0, 1e300, 1e12} do
      expect_error("", push.SetPush, push, TYPE.FREECHIP, "Never", "", minutes, false)
    end)");
  clock_.Advance(std::chrono::seconds(25));
  Step(3);
  EXPECT_THAT(shown_, IsEmpty());
  clock_.Advance(std::chrono::seconds(5));
  Step(3);
  EXPECT_THAT(shown_, ElementsAre(R"(notifies "Chips": "are ready")"));
}

// The phone lets go of a reminder's timer with the reminder, so the scripts may replace one as
// often as they like.
TEST_F(Push, AReplacedOrCancelledReminderLeavesNoTimer) {
  Step();
  const std::size_t waiting = SimulatedService::Waiting();
  Run(R"(
    local push, TYPE = LocalPushManager.Get(), LocalPushManager.TYPE
    for i = 1, 1000 do push:SetPush(TYPE.FREECHIP + i % 2, "Chips", "are ready", 60, false) end
    push:CancelPush(TYPE.TORVASPIN)
    for i = 1, 1000 do
      push:SetPush(TYPE.TOURNAMENT_START, "Cup", "starts", 60, false)
      push:Clear()
      push:SetPush(TYPE.FREECHIP, "Chips", "are ready", 60, false)
    end)");
  // The first loop leaves two kinds, and the cancel removes one. The second loop clears them all
  // before it sets its last reminder, so one timer remains until it fires.
  EXPECT_EQ(SimulatedService::Waiting(), waiting + 1);
  clock_.Advance(std::chrono::hours(1));
  Step(3);
  EXPECT_THAT(shown_, ElementsAre(R"(notifies "Chips": "are ready")"));
  EXPECT_EQ(SimulatedService::Waiting(), waiting);
}

TEST_F(Push, ComingBackCancelsNotificationsAndLeavingDoesNot) {
  // The first is due after 0.6 seconds, within the second spent away. The other is due after 3, so
  // the return cancels it, and the later steps run past its time.
  Run(R"(
    LocalPushManager.Get():SetPush(1, "While", "away", 0.01, false)
    LocalPushManager.Get():SetPush(2, "After", "return", 0.05, false))");
  Application::SetPaused(true);
  StepSeconds(1);
  Application::SetPaused(false);
  StepSeconds(3);
  EXPECT_THAT(shown_, ElementsAre(R"(notifies "While": "away")"));
}

TEST_F(Push, TokensArePassedOnOnlyOnceTheActivityHasGivenOne) {
  UsePhone(R"("cloud": {"tokens": [{"text": "tok-early"}, {"after": 1, "text": "tok-late"}]})");
  DefineNotes();
  Run(R"(App = {UpdateUserPushInfo = note("info", function(a, b) return a .. "|" .. b end)})");
  // The early token is stored but not passed on: the activity has none yet, so
  // `UpdateUserPushInfo` does nothing. `SendUpdateUserPushInfo` passes on the stored one.
  ASSERT_TRUE(StepUntil([] { return PushMnager::Get()->PushKey() == "tok-early"; }));
  Run(R"(
    PushManager.UpdateUserPushInfo()
    expect(heard, {})
    PushManager.SendUpdateUserPushInfo())");

  Settings::Merge(R"({"device": {"push_token": "tok-asked", "failing_calls": ["getFCMToken"]}})",
                  "");
  Run("PushManager.UpdateUserPushInfo() expect(#heard, 1)");
  Settings::Merge(R"({"device": {"failing_calls": []}})", "");
  Run("PushManager.UpdateUserPushInfo()");
  // The late token arrives now and goes to the scripts without a call, because the activity has
  // given one by then.
  StepSeconds(1.1);
  Await("hear{'info |tok-early', 'info |tok-asked', 'info |tok-late'}");
  EXPECT_THAT(TakeInfo(),
              testing::AllOf(HasSubstr("getFCMToken is unavailable"), Not(HasSubstr("tok-"))));
}

TEST_F(Push, ALinkArrivesAsAPlainTextOnceTheScriptsRunEvenIfTheCheckFailed) {
  // The second link holds a quote, a closing long bracket and a backslash. It must reach Lua as a
  // value, because pasted into source text it could end the string and run what follows.
  UsePhone(R"("cloud": {"check": ["failure"], "links": [{"text": "https://l.test/launch"},
      {"after": 1, "text": "x\" ]] error('ran') --\n\\'"}]})");
  ASSERT_TRUE(StepUntil("RecvedDeepLink == 'https://l.test/launch'"));

  // The second link arrives while there is no Lua state, so it has to be kept until the new one
  // runs.
  Lua::Close();
  StepSeconds(2);
  Lua::Initialize();
  Await(R"(
    while not RecvedDeepLink do wait() end
    expect(RecvedDeepLink, "x\" ]] error('ran') --\n\\'"))");
  EXPECT_THAT(TakeLogged(LogType::Error),
              Mention("Could not resolve all Firebase dependencies: UpdateRequired"));
}

TEST_F(Push, AShortLinkThatFailsIsTheEmptyText) {
  UsePhone(R"("cloud": {"short_link_base": "https://s.test/", "warnings": ["no fallback page"],
                        "shorten": ["failure", "cancel", "success"]})");
  DefineNotes();
  // A failed and a cancelled request both give the callback an empty text. The first 15 characters
  // are exactly the base, so the generated rest is not compared.
  Await(R"(
    for attempt = 1, 3 do
      wait(Ostrand.Lua.GetShortLink("https://l.test/table?id=7",
                                    note("link", function(link) return link:sub(1, 15) end)))
    end
    expect(heard, {"link ", "link ", "link https://s.test/"}))");
  EXPECT_THAT(TakeLogged(LogType::Error),
              Mention("GetShortLinkAsync encountered an error: cloud failed",
                      "GetShortLinkAsync was canceled."));
  EXPECT_THAT(TakeInfo(), HasSubstr("no fallback page"));

  // A link that does not parse fails as a request does, and is no fault of the program.
  Await("heard = {} wait(Ostrand.Lua.GetShortLink('table 7', note('unparsed')))");
  Run("expect(heard, {'unparsed '})");
  EXPECT_THAT(TakeLogged(LogType::Error),
              Mention("GetShortLinkAsync encountered an error: not an address"));
  EXPECT_THAT(TakeLogged(LogType::Exception), IsEmpty());
}

}  // namespace
}  // namespace rivelane
