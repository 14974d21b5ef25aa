// All the floors put together. main() makes one and runs it; so do the tests, with their own clock.
#pragma once

#include <filesystem>
#include <optional>

#include "base/folder_lock.h"
#include "engine/engine.h"

namespace rivelane {

struct ProgramOptions {
  // The first resource folder is the built-in one, whose settings.json holds the defaults. Those
  // of the other folders, and then `settings_file`, are merged over it.
  EngineOptions engine;
  std::optional<std::filesystem::path> settings_file;
};

class Program {
 public:
  // Loads the scene "Main"; the boot script runs in the first frame. Throws, naming the file, if
  // the settings, the scene or the boot script are missing or bad, or if another program is using
  // the data folder.
  Program(const ProgramOptions& options, Clock& clock);
  ~Program();

  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Engine& GetEngine() { return *engine_; }

 private:
  // Held until the engine has saved what it keeps.
  FolderLock data_folder_;
  std::optional<Engine> engine_;
};

}  // namespace rivelane
