// The frame loop. There is one engine in a process, from start to end.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/time.h"
#include "engine/drawing/screen.h"

namespace rivelane {

struct EngineOptions {
  std::vector<std::filesystem::path> resource_folders;  // A later one wins.
  std::filesystem::path data_folder;                    // Made if it is missing.
  ScreenOptions screen;
};

class Engine {
 public:
  // The classes must have been described. The scene starts empty.
  Engine(const EngineOptions& options, Clock& clock);
  // Runs the quit hooks, destroys the scene, and saves the preferences.
  ~Engine();

  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Scene::Load, without waiting for a frame.
  void LoadScene(std::string_view name);

  // One frame, at the clock's present time.
  void Step();

  // Frames at the target rate, until the application quits or `frames` have run.
  void Run(std::optional<int> frames);

 private:
  Clock& clock_;
  const Clock::Duration startup_;
};

}  // namespace rivelane
