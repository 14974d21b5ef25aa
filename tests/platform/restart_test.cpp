#include "engine/core/player_prefs.h"
#include "engine/scene/scene.h"
#include "foundation/assets/asset_bundles.h"
#include "foundation/messenger.h"
#include "host/app.h"
#include "host/network/socket.h"
#include "platform/platform_test.h"
#include "platform/push/local_push_manager.h"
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

// However the scripts lost the host object, the game boots again on one that carries the services.
TEST_F(SoftRestart, ReachesTheReloadWhenTheScriptsHaveLostTheHostObject) {
  for (const char* lose :
       {"Ostrand.App.Self = nil", "Engine.Object.Destroy(Ostrand.App.Self.gameObject)"}) {
    SCOPED_TRACE(lose);
    OpenSocketAndBundle();
    Run(lose);
    Step();
    const int boots = PlayerPrefs::GetInt("boots");
    Restart();

    EXPECT_FALSE(Socket::IsOpen());
    EXPECT_FALSE(AssetBundles::IsDownloaded("ui"));
    const auto hosts = Scene::FindComponents<App>();
    ASSERT_THAT(hosts, testing::ElementsAre(App::Self()));
    EXPECT_TRUE(hosts.front()->GetGameObject().GetComponent<LocalPushManager>());
    EXPECT_EQ(PlayerPrefs::GetInt("boots"), boots + 1);
  }
}

}  // namespace
}  // namespace rivelane
