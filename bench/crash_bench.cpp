// What failures cost the frames in which they happen, once the crash reporter has seen them.

#include <chrono>
#include <filesystem>

#include "base/errors.h"
#include "engine/canvas/scene_drawing.h"
#include "engine/drawing/sdl_renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "foundation/crash/crash_report_system.h"
#include "ratio.h"
#include "running_program.h"
#include "table_scene.h"

namespace rivelane {
namespace {

constexpr std::chrono::seconds kSettling(10);  // Of real time, at most.

// Two failures that take turns, one each frame, as a broken table can make them.
struct Failing final : Behaviour {
  void OnUpdate() override {
    throw Error((++frames % 2) ? "one table's failure" : "another table's failure");
  }
  int frames = 0;
};

// Frames of a table, drawn.
void Frames(SdlRenderer& renderer, int count) {
  for (int frame = 0; frame < count; ++frame) {
    RunningProgram::Get().Step();
    renderer.Begin();
    DrawScene(renderer);
    renderer.Present();
  }
}

std::uintmax_t StoreBytes() {
  std::uintmax_t bytes = 0;
  std::error_code ignored;
  for (const auto& file :
       std::filesystem::directory_iterator(CrashReportSystem::GetCrashFolder(), ignored)) {
    bytes += file.file_size(ignored);
  }
  return bytes;
}

bool StoreIsEmpty() {
  CrashReportInfoList stored;
  stored.SetPath(CrashReportSystem::GetCrashFolder());
  stored.Load();
  return !stored.GetFirst();
}

// At most 1.3, and a store under 1 MB. The logger takes each record at once, so that the store
// forgets them as soon as they come; "uploads" counts what it was sent.
void AlternatingExceptionsOverPlainFrames(benchmark::State& state) {
  constexpr int kFrames = 30;
  RunningProgram& program = RunningProgram::Get();
  program.crash_logger.ForgetRequests();
  GameObject& table = BuildTable();
  GameObject& failing = GameObject::Create("failing");
  failing.SetActive(false);
  failing.AddComponent<Failing>();
  program.Step();
  const SdlHandle<SDL_Surface> surface =
      Own(SDL_CreateRGBSurfaceWithFormat(0, Screen::Width(), Screen::Height(), 0,
                                         SDL_PIXELFORMAT_BGR888),
          "no surface");
  SdlRenderer renderer(Own(SDL_CreateSoftwareRenderer(surface.get()), "no renderer"));

  MeasureRatio(
      state,
      [&] {
        failing.SetActive(true);
        Frames(renderer, kFrames);
        failing.SetActive(false);
      },
      [&] { Frames(renderer, kFrames); });
  Scene::DestroyImmediate(failing);
  Scene::DestroyImmediate(table);
  state.counters["store_bytes"] = static_cast<double>(StoreBytes());

  // The uploads still on their way are counted too.
  const auto deadline = std::chrono::steady_clock::now() + kSettling;
  while (!StoreIsEmpty() && std::chrono::steady_clock::now() < deadline) program.Step();
  state.counters["uploads"] = static_cast<double>(program.crash_logger.Requests().size());
}
BENCHMARK(AlternatingExceptionsOverPlainFrames)->Iterations(60);

}  // namespace
}  // namespace rivelane
