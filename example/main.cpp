// The example's launcher: the program as it is, with client/ for its scripts and the example's
// server beside it. Without a window it plays one hand by itself.
#include <atomic>
#include <chrono>

#include <fmt/format.h>

#include "app/command_line.h"
#include "autoplayer.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/scope_exit.h"
#include "base/settings.h"
#include "engine/canvas/scene_drawing.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/pictures/texture.h"
#include "server/example_server.h"

namespace rivelane {
namespace {

// In real seconds since startup, for the whole run and not for each wait.
constexpr int kPatienceSeconds = 30;
constexpr float kHaste = 3;
// In game time, for photos to arrive and cards to come to rest.
constexpr double kSettleSeconds = 1.5;

void PlayOneHand(Engine& engine) {
  using namespace std::chrono_literals;

  std::atomic<bool> failed = false;
  const auto listener = Log::MessageReceived().Add([&](const auto&, const auto&, LogType type) {
    if (type == LogType::Error || type == LogType::Exception) failed = true;
  });
  // The listener holds a reference to `failed`, so it has to go before that does, also when a step
  // throws.
  const ScopeExit stop_listening([&] { Log::MessageReceived().Remove(listener); });

  SystemClock clock;
  // Each wait below runs through this, so a logged error, a quit or the time limit ends any of
  // them with an exception.
  const auto step = [&] {
    clock.WaitUntil(clock.Now() + 10ms);
    engine.Step();
    if (failed) throw Error("the example logged an error");
    if (Application::IsQuitting()) throw Error("the example was stopped");
    if (Time::RealtimeSinceStartup() > kPatienceSeconds) throw TimeoutError("the example stalled");
  };
  const auto save_picture = [&](const std::string& name) {
    // At three times the speed, 1.5 s of game time pass in about 0.5 s.
    for (const double end = Time::GameTime() + kSettleSeconds; Time::GameTime() < end;) step();
    const auto file = Application::DataFolder() / (name + ".png");
    ReplaceFile(file, AsText(CaptureScreen()->EncodeToPNG()));
    Log::Info(fmt::format("A picture of the {} is in {}", name, file.string()));
  };

  Time::SetTimeScale(kHaste);
  while (!Autoplayer::Sees(Autoplayer::kFirstRoom)) step();
  save_picture("lobby");
  // The result is looked for before each move, so no button is pressed once it shows.
  for (; !Autoplayer::Sees(Autoplayer::kResult); step()) Autoplayer::PlayOn();
  save_picture("showdown");
}

void RunExample(CommandLine given) {
  const auto example = Application::InstallFolder() / "example_files";
  auto& folders = given.program.engine.resource_folders;
  // Goes in second place, which needs at least one folder in the list already.
  folders.insert(folders.begin() + 1, example / "client");

  // Made before the program, so its address is there for the settings, and it is destroyed only
  // after the program.
  ExampleServer server(example);
  SystemClock clock;
  Program program(given.program, clock);
  Settings::Merge(fmt::format(R"({{"config_host": "{}"}})", server.Url()), "the example");

  // A given number of frames wins over playing by itself, even without a window.
  if (Screen::HasWindow() || given.frames) {
    program.GetEngine().Run(given.frames);
  } else {
    PlayOneHand(program.GetEngine());
  }
  given.SaveScreenshot();
}

}  // namespace
}  // namespace rivelane

int main(int argc, char** argv) {
  return rivelane::RunCommandLine(argc, argv, rivelane::RunExample);
}
