/*
 * Drives an engine frame by frame for tests and gathers what it logs. FrameTest listens to the log
 * from its constructor to its destructor, and steps whatever engine GetEngine gives; EngineTest
 * supplies one that lives as long as the test.
 */
#include "support/engine_test.h"

#include <cmath>
#include <thread>

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/application.h"
#include "engine/describe.h"
#include "reflect/registry.h"

namespace rivelane {

FrameTest::FrameTest()
    : listener_(Log::MessageReceived().Add([this](const auto& message, const auto&, LogType type) {
        // Messages may come from other threads while the test reads the log.
        const std::scoped_lock lock(log_mutex_);
        log_.emplace_back(type, message);
      })) {}

FrameTest::~FrameTest() {
  // The listener captures `this`, so it must go before the members do. A derived fixture's engine
  // is already destroyed here, so errors from its shutdown count too.
  Log::MessageReceived().Remove(listener_);
  EXPECT_THAT(TakeLogged(LogType::Error), testing::IsEmpty()) << "unexpected errors";
  EXPECT_THAT(TakeLogged(LogType::Exception), testing::IsEmpty()) << "unexpected exceptions";
}

void FrameTest::Step(int frames) {
  Engine& engine = GetEngine();
  for (int frame = 0; frame < frames; ++frame) {
    clock_.Advance();
    engine.Step();
  }
}

// Rounds to whole frames: 0.25 s is 15 frames, 0.01 s is 1.
void FrameTest::StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

bool FrameTest::StepUntil(const std::function<bool()>& done) {
  using namespace std::chrono_literals;
  const auto patience = std::chrono::steady_clock::now() + 1min;
  // Asks `done` first, so no frame runs if it already holds.
  for (Engine& engine = GetEngine(); !done(); engine.Step()) {
    if (std::chrono::steady_clock::now() > patience) return false;
    std::this_thread::sleep_for(200us);  // Leaves the core to the thread that is waited for.
  }
  return true;
}

void FrameTest::WriteResource(std::string_view file, std::string_view content) {
  folder_.Write(fmt::format("resources/{}", file), content);
}

Ref<GameObject> FrameTest::Build(std::string_view json, Ref<Transform> parent) {
  GetEngine();
  // A new name each time keeps one build from overwriting the file of another.
  const std::string path = fmt::format("Built{}", ++built_);
  WriteResource(path + ".json", json);
  return Resources::Load<Template>(path)->Instantiate(parent);
}

std::vector<std::string> FrameTest::TakeLogged(LogType type) {
  const std::scoped_lock lock(log_mutex_);
  std::vector<std::string> taken;
  std::erase_if(log_, [&](const auto& entry) {
    if (entry.first == type) taken.push_back(entry.second);
    return entry.first == type;
  });
  return taken;
}

EngineOptions FrameTest::Options() const {
  // The test programs lie one folder below the program and its resources.
  return {.resource_folders = {Application::InstallFolder().parent_path() / "resources",
                               folder_.Path() / "resources"},
          .data_folder = folder_.Path() / "data",
          .screen = screen_};
}

EngineTest::EngineTest() {
  DescribeEngine(reflect::Registry::Instance());
  // The engine starts here, so changes to `screen_` in a derived constructor's body come too late.
  engine_.emplace(Options(), clock_);
}

}  // namespace rivelane
