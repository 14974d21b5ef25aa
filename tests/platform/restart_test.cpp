#include "engine/scene/scene.h"
#include "foundation/assets/asset_bundles.h"
#include "foundation/messenger.h"
#include "host/app.h"
#include "host/network/socket.h"
#include "platform/platform_test.h"
#include "support/loopback_server.h"
#include "support/make_zip.h"

namespace rivelane {
namespace {

using SoftRestart = PlatformTest;

struct Ping {};

TEST_F(SoftRestart, FromInsideAScriptRoutineDropsEverythingAndBootsAgain) {
  WriteResource("scripts/main.lua", R"(
    LogError = Engine.Log.Error
    Engine.PlayerPrefs.SetInt("boots", Engine.PlayerPrefs.GetInt("boots") + 1))");
  LoopbackServer server;
  server.RouteSocket("/ws/game", {});
  SetGlobal("ws", server.SocketUrl());
  SetGlobal("zip", MakeZip({{"a.txt", "a"}}));
  Await(R"(
    wait(Ostrand.Socket.Open(ws))
    Ostrand.AssetBundles.AddAssetBundle("ui", Engine.AssetBundle.FromBytes(zip))
    Ostrand.Platform.AdvertisingID = "kept"
    Engine.GameObject("Leftover"))");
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

}  // namespace
}  // namespace rivelane
