// A fixture with a real, headless engine on a hand-driven clock.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "support/manual_clock.h"
#include "support/pointer.h"
#include "support/temp_folder.h"

namespace rivelane {

// What both fixtures share. A test fails if it leaves an error or an exception in the log that it
// has not taken out with TakeLogged.
class FrameTest : public testing::Test {
 protected:
  FrameTest();
  ~FrameTest() override;

  // Frames of 1/60 s.
  void Step(int frames = 1);
  void StepSeconds(double seconds);
  // For what another thread does: steps, with the clock standing still, until `done` or for at most
  // a minute of real time. Gives whether it is done.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& done);

  // Lays a file over the built-in resources: WriteResource("Prefabs/Card.json", "{...}").
  void WriteResource(std::string_view file, std::string_view content);
  // A live copy of the template that `json` would be.
  Ref<GameObject> Build(std::string_view json, Ref<Transform> parent = nullptr);

  // The messages of that type since it was last asked.
  std::vector<std::string> TakeLogged(LogType type);

  EngineOptions Options() const;
  virtual Engine& GetEngine() = 0;

  const TempFolder folder_;  // Holds "resources" and "data".
  ManualClock clock_;
  // Its size may change until the engine starts.
  ScreenOptions screen_{.headless = true};
  Pointer pointer_{[this] { Step(); }};

 private:
  std::mutex log_mutex_;
  std::vector<std::pair<LogType, std::string>> log_;
  Log::Listeners::Id listener_;
  int built_ = 0;
};

// Only the engine's own classes are described, and the scene starts empty.
class EngineTest : public FrameTest {
 protected:
  EngineTest();

  Engine& GetEngine() override { return *engine_; }

  std::optional<Engine> engine_;
};

// For TakeLogged: one message for each part, in order, each containing its part.
template <class... Parts>
auto Mention(const Parts&... parts) {
  return testing::ElementsAre(testing::HasSubstr(parts)...);
}

}  // namespace rivelane
