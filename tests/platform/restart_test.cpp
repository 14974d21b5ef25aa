#include "engine/core/player_prefs.h"
#include "engine/scene/scene.h"
#include "foundation/assets/asset_bundles.h"
#include "foundation/messenger.h"
#include "host/app.h"
#include "host/network/socket.h"
#include "platform/platform_test.h"
#include "platform/push/local_push_manager.h"
#include "platform/push/push_mnager.h"
#include "support/loopback_server.h"
#include "support/make_zip.h"

namespace rivelane {
namespace {

// Scripts that count their boots, and all that a restart must drop: a connection and a bundle.
class SoftRestart : public PlatformTest {
 protected:
  SoftRestart() {
    WriteResource("scripts/main.lua", R"(
      LogError = Engine.Log.Error
      Engine.PlayerPrefs.SetInt("boots", Engine.PlayerPrefs.GetInt("boots") + 1))");
    server_.RouteSocket("/ws/game", {});
  }

  void OpenSocketAndBundle() {
    SetGlobal("ws", server_.SocketUrl());
    SetGlobal("zip", MakeZip({{"a.txt", "a"}}));
    Await(R"(
      wait(Ostrand.Socket.Open(ws))
      Ostrand.AssetBundles.AddAssetBundle("ui", Engine.AssetBundle.FromBytes(zip)))");
  }

  LoopbackServer server_;
};

struct Ping {};

TEST_F(SoftRestart, FromInsideAScriptRoutineDropsEverythingAndBootsAgain) {
  OpenSocketAndBundle();
  Run(R"(Ostrand.Platform.AdvertisingID = "kept" Engine.GameObject("Leftover"))");
  ASSERT_TRUE(Socket::IsOpen());
  const Ref<App> host = App::Self();
  Messenger::Global().Receive<Ping>([](Ping) { ADD_FAILURE() << "still subscribed"; });

  Start(R"(
    wait()
    Ostrand.Platform.Restart()
    Engine.PlayerPrefs.SetString("reached", "the next yield")
    wait()
    error("the routine went on"))");
  Step(4);

  Messenger::Global().Publish<Ping>();
  EXPECT_FALSE(Socket::IsOpen());
  EXPECT_FALSE(AssetBundles::IsDownloaded("ui"));
  EXPECT_FALSE(Scene::Find("Leftover"));
  EXPECT_THAT(Scene::FindComponents<App>(), testing::ElementsAre(host));
  Run(R"(
    expect(done, nil)
    expect(Engine.PlayerPrefs.GetInt("boots"), 2)
    expect(Engine.PlayerPrefs.GetString("reached"), "the next yield")
    expect(Ostrand.Platform.AdvertisingID, "kept"))");
}

// Whatever the scripts did to lose the host object, the game boots again on that same one.
TEST_F(SoftRestart, ReachesTheReloadWhenTheScriptsHaveLostTheHostObject) {
  Step();
  const Ref<App> host = App::Self();
  for (const char* lose : {"Ostrand.App.Self = nil",
                           R"(expect_error("lives as long as the process", Engine.Object.Destroy,
                        Ostrand.App.Self.gameObject))"}) {
    SCOPED_TRACE(lose);
    OpenSocketAndBundle();
    Run(lose);
    Step();
    const int boots = PlayerPrefs::GetInt("boots");
    Restart();

    EXPECT_FALSE(Socket::IsOpen());
    EXPECT_FALSE(AssetBundles::IsDownloaded("ui"));
    ASSERT_THAT(Scene::FindComponents<App>(), testing::ElementsAre(host));
    EXPECT_EQ(App::Self(), host);
    EXPECT_TRUE(host->GetGameObject().GetComponent<LocalPushManager>());
    EXPECT_EQ(PlayerPrefs::GetInt("boots"), boots + 1);
  }
}

// Scripts that restart when the token "tok-1" reaches them, and that note each token and each link
// where the scripts of the next boot, and the test, can read them.
class RestartAmidEvents : public PlatformTest {
 protected:
  RestartAmidEvents() {
    WriteResource("scripts/main.lua", R"(
      LogError = Engine.Log.Error
      local prefs = Engine.PlayerPrefs
      boot = prefs.GetInt("boots") + 1
      prefs.SetInt("boots", boot)
      local function note(kind, text)
        prefs.SetString(kind .. boot, prefs.GetString(kind .. boot) .. text .. " ")
      end
      App = {UpdateUserPushInfo = function(_, token)
        note("tokens", token)
        if token == "tok-1" then Ostrand.Platform.Restart() end
      end}
      setmetatable(_G, {__newindex = function(globals, name, value)
        if name == "RecvedDeepLink" then note("links", value) else rawset(globals, name, value) end
      end}))");
  }

  // What the first boot heard, and after the bar what the second did.
  static std::string Heard(const std::string& kind) {
    return PlayerPrefs::GetString(kind + "1") + "| " + PlayerPrefs::GetString(kind + "2");
  }
};

// The links come in the frame of the tokens, just after them.
TEST_F(RestartAmidEvents, WhatArrivesOnceARestartIsAskedForGoesToTheNewScriptsAlone) {
  UsePhone(R"("push_token": "tok-asked", "cloud": {
      "tokens": [{"after": 1, "text": "tok-1"}, {"after": 1, "text": "tok-2"}],
      "links": [{"after": 1.001, "text": "link-1"}, {"after": 1.001, "text": "link-2"}]})");
  Run("PushManager.UpdateUserPushInfo()");
  StepSeconds(1.1);
  ASSERT_TRUE(StepUntil([] {
    return PushMnager::Get() && PushMnager::Get()->PushKey() == "tok-2" &&
           Heard("links").find("link-2") != std::string::npos;
  }));
  Step(2);
  EXPECT_EQ(PlayerPrefs::GetInt("boots"), 2);
  EXPECT_EQ(Heard("tokens"), "tok-asked tok-1 | tok-2 ");
  EXPECT_EQ(Heard("links"), "| link-1 link-2 ");
}

// The push token and the reminders belong to the run, and the host object that carries them is not
// the scripts' to take away.
TEST_F(RestartAmidEvents, TheServicesKeepTheirStateWhenTheScriptsTryToDestroyTheHostObject) {
  UsePhone(R"("push_token": "tok-asked", "cloud": {"tokens": [{"after": 5, "text": "tok-3"}],
                                                    "links": [{"after": 0.02, "text": "link-0"}]})");
  Run(R"(
    PushManager.UpdateUserPushInfo()
    LocalPushManager.Get():SetPush(LocalPushManager.TYPE.FREECHIP, "Chips", "are ready", 1, false)
    expect_error("lives as long as the process", Engine.Object.Destroy, Ostrand.App.Self.gameObject))");
  Step(3);  // The link comes to the first scripts, on the host object that they could not destroy.
  ASSERT_TRUE(StepUntil([] { return Heard("links") == "link-0 | "; }));
  Restart();
  Run("expect(boot, 2) PushManager.SendUpdateUserPushInfo()");
  StepSeconds(5.1);
  ASSERT_TRUE(StepUntil([] { return PushMnager::Get()->PushKey() == "tok-3"; }));
  EXPECT_EQ(Heard("tokens"), "tok-asked | tok-asked tok-3 ");
  EXPECT_EQ(Heard("links"), "link-0 | ");

  clock_.Advance(std::chrono::minutes(1));
  Step(3);
  EXPECT_THAT(shown_, testing::ElementsAre(R"(notifies "Chips": "are ready")"));
}

}  // namespace
}  // namespace rivelane
