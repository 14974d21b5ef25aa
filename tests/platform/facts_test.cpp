/*
 * Checks what the program reports about its phone and asks of it, from version and identifiers to
 * sharing, reviews and the overlap of two rectangles. A test that needs a particular phone
 * describes it with `UsePhone` before its scripts call anything. Results are compared in Lua,
 * visible effects in `shown_`, and failures that the program absorbs in the log.
 */
#include "base/errors.h"
#include "base/settings.h"
#include "platform/platform_test.h"
#include "platform/platform_util.h"

namespace rivelane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Facts = PlatformTest;

// 3.13.2 becomes 3 * 100000000 + 13 * 1000000 + 2 * 100 = 313000200. Parts compare as numbers, so
// 3.9.10 comes before 3.13.2, which text order would reverse. An absent fourth part is -1.
TEST_F(Facts, TheVersionIsOneComparableNumber) {
  Run(R"(
    local platform = Ostrand.Platform
    expect({platform.Version, platform.GetVersion().Value}, {313000200, 313000200})
    expect(platform.CurrentVersion, {Major = 3, Minor = 13, Build = 2, Revision = -1})
    expect(tostring(platform.CurrentVersion), "3.13.2")
    assert(System.Version("3.9.10") < platform.CurrentVersion)
    for _, text in ipairs{"3", "3.x", "3.-1", "1.2.3.4.5", ""} do
      expect_error("is not a version", System.Version, text)
    end
    expect({platform.CurrentPlatfom, platform.IsLive(), Bridge.Platform.IsLiveBuild()},
           {Ostrand.PlatformType.AOS, true, false}))");
}

// The system changes while the program runs, so the folder must follow the settings at each call.
TEST_F(Facts, TheBundleFolderFollowsTheRunningSystem) {
  Run("expect(Ostrand.Platform.GetPlatformForAssetBundles(), 'Android')");
  Settings::Merge(R"({"device": {"system": "iphone"}})", "test");
  Run("expect(Ostrand.Platform.GetPlatformForAssetBundles(), 'iOS')");
  Settings::Merge(R"({"device": {"system": "linux"}})", "test");
  Run("expect(Ostrand.Platform.GetPlatformForAssetBundles(), nil)");
}

TEST_F(Facts, TheAdvertisingIdentifierIsAskedForUntilThereIsOneAndNeverLogged) {
  UsePhone(R"("advertising_id": "ad-1", "advertising_enabled": true)");
  // `pairs` has no fixed order, so each case sets its own starting value. An identifier already
  // there is kept, and an empty one is asked for again.
  Run(R"(
    local platform = Ostrand.Platform
    expect({platform.AdvertisingID, platform.IsAdvertisingEnable}, {"ad-1", true})
    for before, after in pairs{kept = "kept", [""] = "ad-1"} do
      platform.AdvertisingID = before
      platform.RequestAdvertisingIdentifier()
      expect(platform.AdvertisingID, after)
    end)");

  PlatformUtil::RequestAdvertisingIdentifier();
  ASSERT_TRUE(StepUntil([] { return PlatformUtil::AdvertisingID == "ad-1"; }));
  EXPECT_THAT(TakeInfo(), testing::AllOf(HasSubstr("enabled: True"), Not(HasSubstr("ad-1"))));
}

TEST_F(Facts, AFailingActivityReachesTheCallerButDoesNotStopTheBoot) {
  // The failing "size" call makes the package check answer false although the application is
  // installed.
  UsePhone(R"("installed_packages": ["com.facebook.katana"],
              "failing_calls": ["GetADID", "NativeShare", "size"])");
  Run(R"(
    expect_error("GetADID is unavailable", Ostrand.Platform.RequestAdvertisingIdentifier)
    expect_error("NativeShare is unavailable", NativeShare.SHARE, "a", "b")
    expect(StatusBarManager.CheckFacebookApp(), false))");
  // `expect_error` caught the scripts' own failures, so this entry comes from the boot, which goes
  // on without an identifier.
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("GetADID is unavailable"));
}

TEST_F(Facts, SharingTheClipboardAndInstalledApplications) {
  UsePhone(R"("installed_packages": ["com.facebook.orca", "com.facebook.katana"])");
  Run(R"(
    NativeShare.SHARE("Join", "my table")
    NativeShare.Share("Look", "I won", "win")
    ClipBoard.SetClipBoard("table ♠ 7")
    expect(ClipBoard.GetClipBoard(), "table ♠ 7")
    expect(StatusBarManager.CheckFacebookApp(), true))");
  EXPECT_THAT(shown_, ElementsAre(R"(shares "Join": "my table")",
                                  R"(shares "Look": "I won" without the missing win.png)"));
}

TEST_F(Facts, AReviewTicketShowsTheSheetOnce) {
  UsePhone(R"("reviews": {"request": ["failure", "success"]})");
  // The callback sets `ready` before `Review` returns, since no wait lies between. A ticket is
  // good for one launch, so using it again ends in LaunchFailed and shows no second sheet.
  Await(R"(
    local Error, ready = Device.ReviewError
    InAppReview.Review(function(ok) ready = ok and InAppReview.rm end)
    local function finished(step) expect(step.IsDone, false) wait(step) return step end

    expect(finished(ready:Request()).Error, Error.RequestFailed)
    local ticket = finished(ready:Request()).Ticket
    expect(finished(ready:Launch(ticket)).Error, Error.None)
    expect(finished(ready:Launch(ticket)).Error, Error.LaunchFailed)
    expect_error("callback is missing", InAppReview.Review, nil))");
  EXPECT_THAT(shown_, ElementsAre("asks for a rating"));
}

TEST_F(Facts, CornersInsideAViewAreCounted) {
  Step();
  Transform& view = GameObject::Create("View").GetTransform();
  Transform& target = GameObject::Create("Target").GetTransform();
  SetGlobal("view", view);
  SetGlobal("target", target);
  Run("view.sizeDelta = {200, 200} target.sizeDelta = {50, 50}");
  // The view reaches 100 to each side of its centre. Moved by 100, the target spans 75 to 125,
  // which leaves its two left corners inside.
  const auto has_corners = [&](int count) {
    return PlatformUtil::IsRectTransformInRectTransform(target, view, count);
  };

  EXPECT_TRUE(has_corners(4));
  EXPECT_FALSE(has_corners(5));
  Run("target.localPosition = {100, 0, 0}");
  EXPECT_TRUE(has_corners(2));
  EXPECT_FALSE(has_corners(3));
  EXPECT_THROW(has_corners(0), ArgumentError);
}

}  // namespace
}  // namespace rivelane
