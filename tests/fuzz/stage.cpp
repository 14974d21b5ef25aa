/*
 * Keeps one headless engine for the whole process and plays fuzz inputs on it. Perform loads
 * assets from a library, and Play runs the templates among them for a few frames, draws the screen
 * and casts a ray into it. All inputs share the engine, its clock and the scene, so each Perform
 * first steps the engine and then checks that the one before left no objects.
 */
#include "fuzz/stage.h"

#include "base/scope_exit.h"
#include "base/settings.h"
#include "engine/assets/template.h"
#include "engine/canvas/scene_drawing.h"
#include "engine/core/application.h"
#include "engine/describe.h"
#include "engine/scene/scene.h"
#include "fuzz/fuzz_target.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

constexpr int kScreenSide = 32;  // Drawing is the slowest part of a run.
constexpr int kFrames = 3;
constexpr std::chrono::milliseconds kFrameTime(250);

}  // namespace

Stage& Stage::Get() {
  static Stage stage;
  return stage;
}

Stage::Stage() {
  const std::filesystem::path resources = Application::InstallFolder() / "resources";
  Settings::MergeFile(resources / "settings.json");
  DescribeEngine(reflect::Registry::Instance());
  // Built here and not in an initializer list, so that the settings are merged and the engine's
  // types described before it starts.
  engine_.emplace(
      EngineOptions{.resource_folders = {resources},
                    .data_folder = data_.Path(),
                    .screen = {.width = kScreenSide, .height = kScreenSide, .headless = true}},
      clock_);
}

void Stage::Perform(AssetLibrary& library, const std::vector<std::string>& paths) {
  engine_->Step();
  Ensure(Scene::PeekRoots().empty(), "the scene is empty again");
  for (const std::string& path : paths) {
    Accepts<Error>([&] { Play(library.Load(path, reflect::TypeOf<Asset>())); });
  }
}

void Stage::Play(const Shared<Asset>& asset) {
  const auto* const source = dynamic_cast<const Template*>(asset.get());
  if (!source) return;

  const Ref<GameObject> copy = source->Instantiate();
  // Also runs when a frame throws, so a template that fails halfway leaves no copy in the scene
  // for the next input.
  const ScopeExit leaving([copy] { Scene::DestroyImmediate(copy); });
  for (int frame = 0; frame < kFrames; ++frame) {
    clock_.Advance(kFrameTime);
    engine_->Step();
  }
  CaptureScreen();
  Raycast(Screen::Size() / 2.0F);
}

}  // namespace rivelane
