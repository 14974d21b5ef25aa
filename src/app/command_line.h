// The program's options, and all that a main() does around them.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "app/program.h"

namespace rivelane {

struct CommandLine {
  // Of the scene as it stands, if one was asked for.
  void SaveScreenshot() const;

  ProgramOptions program;
  std::optional<int> frames;
  std::optional<std::filesystem::path> screenshot;
};

// Calls `run`, unless the options are wrong or ask only for help, and gives the exit status.
// Whatever `run` throws is printed, and is a failure.
int RunCommandLine(int argc, char** argv, const std::function<void(CommandLine)>& run);

}  // namespace rivelane
