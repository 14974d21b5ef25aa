/*
 * Runs Lua scripts against a simulated phone whose answers come from the "device" settings. A test
 * sets those first, then runs its script, whose expect calls check the values it sees. What the
 * user would notice arrives as events in shown_, and files are checked on disk under data/Phone.
 */
#include "base/files.h"
#include "device/simulated/simulation.h"
#include "support/script_test.h"

namespace rivelane {
namespace {

using testing::ElementsAre;

class PhoneTest : public ScriptTest {
 protected:
  PhoneTest() {
    // Gathers the simulation's events in order, so that a test can compare the whole list after
    // its script.
    Simulation::Shown().Add([this](const std::string& event) { shown_.push_back(event); });
  }

  std::vector<std::string> shown_;
};

TEST_F(PhoneTest, AnswersAsTheSettingsSay) {
  // The names given here reach the script as values: "Thai" as 36 and "mobile" as
  // NetworkKind.MobileData.
  UseSettings(R"({"device": {
      "model": "Pixel 7", "language": "Thai", "country": "MYS", "battery_level": 0.25,
      "network": "mobile", "advertising_id": "ad-1", "advertising_enabled": true,
      "push_token": "token", "key_text": "key", "installed_packages": ["a.b", "c.d"]}})");
  // expect_error takes the function and its arguments separately, so the call happens inside it
  // and its error can be caught. The package list counts from zero: with two entries, index 1 is
  // "c.d" and index 2 an error.
  Run(R"(
    local hardware = Device.Hardware
    expect({hardware.model, hardware.language, hardware.batteryLevel, hardware.network},
           {"Pixel 7", 36, 0.25, Device.NetworkKind.MobileData})

    local activity = Device.PlatformClass(Device.Runtime.playerClassName):Get("currentActivity")
    for method, answer in pairs{getISO3Country = "MYS", GetADID = "ad-1",
                                IsAdvertisingEnable = true, getFCMToken = "token"} do
      expect(activity:Call(method), answer)
    end
    expect(Device.PlatformClass(Device.Runtime.activityClassName):Call("GetKey", activity, "A"), "key")

    local packages = activity:Call("getPackageManager"):Call("getInstalledPackages", 0)
    expect(packages:Call("size"), 2)
    expect(packages:Call("get", 1):Get("packageName"), "c.d")
    expect_error("index 2", packages.Call, packages, "get", 2)

    Ostrand.App.Vibrate())");
  EXPECT_THAT(shown_, ElementsAre("vibrates"));
}

TEST_F(PhoneTest, InventsNothingAndNamesWhatItLacks) {
  // Three ways to lack a value: a language name that is not known, a null, and a call listed as
  // failing.
  UseSettings(R"({"device": {"language": "Elvish", "country": null, "battery_level": null,
                             "network": null, "failing_calls": ["getPackageManager"]}})");
  // Hardware values fall back to Unknown, -1 and None, and a missing push token is answered with
  // the text "error". A missing country raises an error instead.
  Run(R"(
    local hardware = Device.Hardware
    expect({hardware.language, hardware.batteryLevel, hardware.network},
           {Device.SystemLanguage.Unknown, -1, Device.NetworkKind.None})

    local activity = Device.Runtime.currentActivity
    expect(activity:Call("getFCMToken"), "error")
    expect_error("unavailable", activity.Call, activity, "getISO3Country")
    expect_error("getPackageManager is unavailable", activity.Call, activity, "getPackageManager")
    expect_error("has no method GetKey", activity.Call, activity, "GetKey", activity, "A")
    expect_error("has no field getFCMToken", activity.Get, activity, "getFCMToken")
    expect_error("expected a string", activity.Call, activity, "WriteFileInCachePath", 1, "")
    expect_error("no class a.B", Device.PlatformClass, "a.B"))");
}

TEST_F(PhoneTest, SharesAPictureFromItsCacheAndWritesNowhereElse) {
  const auto storage = folder_.Path() / "data/Phone";
  std::filesystem::create_directories(storage / "Cache");
  // The link leads from the cache to the test's own folder, so writing "out/win.png" through it
  // would make a win.png there.
  std::filesystem::create_directory_symlink(folder_.Path(), storage / "Cache/out");
  // The empty text given to expect_error leaves the message open; what counts is that each name is
  // refused. The raw string passes \0 on to Lua, which turns it into a zero byte.
  Run(R"(
    local activity = Device.Runtime.currentActivity
    activity:Call("WriteFileInCachePath", "win.png", "pixels")
    activity:Call("NativeShare", "Look", "I won", "win.png")
    activity:Call("NativeShare", "Look", "I won", nil)
    for _, name in ipairs{"../win.png", "/win.png", "a/../../win.png", "", "win\0.png",
                          "out/win.png"} do
      expect_error("", activity.Call, activity, "WriteFileInCachePath", name, "pixels")
    end)");

  EXPECT_EQ(ReadFile(storage / "Cache/win.png"), "pixels");
  // The three entries are Cache, the link and win.png. The iterator does not follow the link, and
  // a file that escaped to the level above the cache would make four.
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(storage), {}), 3);
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "win.png"));
  // Sharing with nil in place of a picture still works and leaves out the "with" part.
  EXPECT_THAT(shown_,
              ElementsAre(R"(shares "Look": "I won" with win.png)", R"(shares "Look": "I won")"));
}

TEST_F(PhoneTest, MakesItsExternalFoldersOnlyInsideItsOwn) {
  namespace fs = std::filesystem;
  const auto storage = folder_.Path() / "data/Phone";
  const auto outside = folder_.Path() / "outside";
  fs::create_directories(storage);
  fs::create_directories(outside);
  // First the External folder itself is a link, so asking for it with nil must fail just as asking
  // for a folder in it does.
  fs::create_directory_symlink(outside, storage / "External");
  Run(R"(
    local activity = Device.Runtime.currentActivity
    expect_error("a link", activity.Call, activity, "getExternalFilesDir", "Logs")
    expect_error("a link", activity.Call, activity, "getExternalFilesDir", nil))");

  // Removes the link and not its target, so a real folder can take its place; the link now sits
  // one level lower.
  fs::remove(storage / "External");
  fs::create_directories(storage / "External");
  fs::create_directory_symlink(outside, storage / "External/Deep");
  // "Deep/Day" would be made outside through the link, so it is refused, while "Logs/Day" is made
  // with its parent. The last 18 characters are exactly "/External/Logs/Day".
  Run(R"(
    local activity = Device.Runtime.currentActivity
    expect_error("a link", activity.Call, activity, "getExternalFilesDir", "Deep/Day")
    local folder = activity:Call("getExternalFilesDir", "Logs/Day"):Call("getAbsolutePath")
    expect(folder:sub(-18), "/External/Logs/Day"))");
  // Covers both rounds, as "outside" was the target of both links.
  EXPECT_TRUE(fs::is_empty(outside));
  EXPECT_TRUE(fs::is_directory(storage / "External/Logs/Day"));
}

}  // namespace
}  // namespace rivelane
