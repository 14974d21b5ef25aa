// The whole program, headless, for the benchmarks that need one.
#pragma once

#include <fmt/format.h>

#include "app/program.h"
#include "engine/core/application.h"
#include "support/loopback_server.h"
#include "support/manual_clock.h"
#include "support/temp_folder.h"

namespace rivelane {

// A process has one program, so all benchmarks share it; each removes what it has made.
class RunningProgram {
 public:
  static RunningProgram& Get() {
    static RunningProgram running;
    return running;
  }

  void Step() {
    clock_.Advance();
    program_.GetEngine().Step();
  }

  static constexpr const char* kCrashLoggerPath = "/logger/logger.php";

  // Holds "resources", which is laid over the built-in ones.
  const TempFolder folder;
  // Takes every crash report, as a game's logger would.
  LoopbackServer crash_logger;

 private:
  RunningProgram() {
    crash_logger.Serve(kCrashLoggerPath, {});
    Step();
  }

  ManualClock clock_;
  Program program_{
      {.engine = {.resource_folders = {Application::InstallFolder() / "../resources",
                                       folder.Path() / "resources"},
                  .data_folder = folder.Path() / "data",
                  .screen = {.headless = true}},
       .settings_file = folder.Write(
           "settings.json", fmt::format(R"({{"crash_logger": "{}"}})", crash_logger.Url()))},
      clock_};
};

}  // namespace rivelane
