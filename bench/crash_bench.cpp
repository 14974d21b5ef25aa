// What failures cost the frames in which they happen, once the crash reporter has seen them.

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include <fmt/format.h>

#include "base/errors.h"
#include "engine/canvas/scene_drawing.h"
#include "engine/drawing/screen.h"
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

// Rounds of 30 drawn table frames with a `Failure` in each, against the same frames without. The
// logger takes each record at once, so that the store forgets them as soon as they come. "ratio" is
// the median of the rounds, "total_ratio" that of all of them, bursts and all; "records" counts the
// texts that the logger was sent, and "uploads" the posts, those still on their way included.
template <class Failure>
void FailingOverPlainFrames(benchmark::State& state) {
  constexpr int kFrames = 30;
  RunningProgram& program = RunningProgram::Get();
  program.crash_logger.ForgetRequests();
  GameObject& table = BuildTable();
  GameObject& failing = GameObject::Create("failing");
  failing.SetActive(false);
  failing.AddComponent<Failure>();
  program.Step();
  const SdlHandle<SDL_Surface> surface =
      Own(SDL_CreateRGBSurfaceWithFormat(0, Screen::Width(), Screen::Height(), 0,
                                         SDL_PIXELFORMAT_BGR888),
          "no surface");
  SdlRenderer renderer(Own(SDL_CreateSoftwareRenderer(surface.get()), "no renderer"));

  double failing_seconds = 0;
  double plain_seconds = 0;
  const auto frames_adding_to = [&](double& seconds) {
    const auto start = std::chrono::steady_clock::now();
    Frames(renderer, kFrames);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  MeasureRatio(
      state,
      [&] {
        failing.SetActive(true);
        frames_adding_to(failing_seconds);
        failing.SetActive(false);
      },
      [&] { frames_adding_to(plain_seconds); });
  Scene::DestroyImmediate(failing);
  Scene::DestroyImmediate(table);
  state.counters["total_ratio"] = failing_seconds / plain_seconds;
  state.counters["store_bytes"] = static_cast<double>(StoreBytes());

  const auto deadline = std::chrono::steady_clock::now() + kSettling;
  while (!StoreIsEmpty() && std::chrono::steady_clock::now() < deadline) program.Step();
  const auto requests = program.crash_logger.Requests();
  std::set<std::string> texts;
  for (const auto& request : requests) {
    const std::size_t log = request.body.find("&log=");
    texts.insert(request.body.substr(log, request.body.find('&', log + 1) - log));
  }
  state.counters["records"] = static_cast<double>(texts.size());
  state.counters["uploads"] = static_cast<double>(requests.size());
}

// At most 1.3, a store under 1 MB, and 2 records.
void AlternatingExceptionsOverPlainFrames(benchmark::State& state) {
  FailingOverPlainFrames<Failing>(state);
}
BENCHMARK(AlternatingExceptionsOverPlainFrames)->Iterations(60);

// Most failures name a counter or an id, so that no two texts are alike.
struct FailingAnew final : Behaviour {
  void OnUpdate() override { throw Error(fmt::format("no seat {} at this table", ++frames)); }
  int frames = 0;
};

// At most 1.3 over the median and over all, and 10 records, for 8 s (16 rounds) of frames that each
// fail anew, on a tall phone's screen, where each screenshot costs most.
void ExceptionsWithNewTextOverPlainFrames(benchmark::State& state) {
  const ScreenOptions before{
      .width = Screen::Width(), .height = Screen::Height(), .headless = true};
  Screen::Open({.width = 1080, .height = 2340, .headless = true});
  FailingOverPlainFrames<FailingAnew>(state);
  Screen::Open(before);
}
BENCHMARK(ExceptionsWithNewTextOverPlainFrames)->Iterations(16);

}  // namespace
}  // namespace rivelane
