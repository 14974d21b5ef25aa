/*
 * Brings the parts of the engine up and down in a fixed order and runs the frames between. Step
 * takes one frame from input through updates and layout to the picture, and Run repeats it at the
 * target rate.
 */
#include "engine/engine.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/main_thread.h"
#include "engine/assets/resources.h"
#include "engine/canvas/scene_drawing.h"
#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/player_prefs.h"
#include "engine/events/event_system.h"
#include "engine/layout/layout_rebuild.h"
#include "engine/motion/tweens.h"
#include "engine/routines/coroutine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

namespace rivelane {

Engine::Engine(const EngineOptions& options, Clock& clock) : clock_(clock), startup_(clock.Now()) {
  std::error_code error;
  // A folder that is there already is no error.
  std::filesystem::create_directories(options.data_folder, error);
  if (error) {
    throw Error(fmt::format("cannot create {}: {}", options.data_folder.string(), error.message()));
  }
  // Made absolute, so that a later change of the working directory does not move it. The
  // preferences below are found through it.
  Application::data_folder_ = std::filesystem::absolute(options.data_folder);
  PlayerPrefs::Open(Application::DataFolder() / "preferences.json");
  Resources::Open(options.resource_folders);
  Screen::Open(options.screen);
}

// The hooks run while the scene still exists, and the preferences are saved after both, so that
// what is set during the shutdown is kept too.
Engine::~Engine() {
  Application::Quit();
  Behaviour::RunQuitHooks();
  Scene::DestroyAll();
  Tweens::DropAll();
  PlayerPrefs::Save();
  Screen::Close();
}

void Engine::LoadScene(std::string_view name) {
  Scene::Load(name);
  Scene::EndFrame();
}

void Engine::Step() {
  Time::BeginFrame(clock_.Now() - startup_);
  // A new window size arrives here, ahead of the layout and the drawing of the same frame.
  Screen::PollEvents();
  Input::BeginFrame();
  Behaviour::RunStarts();
  MainThread::Drain(Log::Exception);
  EventSystem::DispatchInput();

  Behaviour::RunUpdates();
  // Between the two kinds of update, so that late updates see where the tweens have moved things.
  Tweens::Advance(Time::DeltaTime());
  Coroutine::ResumeAfterUpdates();
  Behaviour::RunLateUpdates();
  // Whatever was made in this frame starts before it is first seen.
  Behaviour::RunStarts();
  LayoutRebuild::RunRequested();

  Guarded([] { Screen::Show(DrawScene); });
  Coroutine::ResumeAtEndOfFrame();
  Guarded(Scene::EndFrame);
}

// Without `frames` the comparison always holds, and only quitting ends the loop. Quitting is
// checked between frames, so a frame that has begun is finished.
void Engine::Run(std::optional<int> frames) {
  Clock::Duration due = clock_.Now();
  for (std::int64_t frame = 0; !Application::IsQuitting() && frame != frames; ++frame) {
    clock_.WaitUntil(due);
    Step();
    if (Application::targetFrameRate > 0) {
      // A late frame is not made up for by hurrying the next ones.
      const Clock::Duration period =
          Clock::Duration(std::chrono::seconds(1)) / Application::targetFrameRate;
      // At 60 frames a second, a frame due at 100 ms that ends at 130 ms puts the next one at 130,
      // not at 116.7. With a rate of 0 or less, `due` stays in the past and nothing waits.
      due = std::max(due + period, clock_.Now());
    }
  }
}

}  // namespace rivelane
