// The example with its server, in the test's own process and on its clock.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "autoplayer.h"
#include "engine/core/application.h"
#include "server/example_server.h"
#include "support/script_test.h"

namespace rivelane {

class ExampleTest : public ScriptTest {
 protected:
  static constexpr std::string_view kBuy = "Lobby/Player/Buy";
  static constexpr std::string_view kLeave = "Table/Leave";

  ExampleTest();

  // As StepUntil, but with a quarter of a second to a frame. `act` is called before each.
  [[nodiscard]] bool HurryUntil(
      const std::function<bool()>& done, const std::function<void()>& act = [] {});
  [[nodiscard]] bool HurryUntilSeen(std::string_view path);
  // Waits until it can, and takes the frame in which the click arrives.
  [[nodiscard]] bool Click(std::string_view path);

  // From wherever the player is.
  [[nodiscard]] bool GoToLobby();
  [[nodiscard]] bool PlayUntilSeen(std::string_view path);

  void Restart();

  const std::filesystem::path example_ =
      Application::InstallFolder().parent_path() / "example_files";
  ExampleServer server_{example_};
};

}  // namespace rivelane
