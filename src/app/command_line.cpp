/*
 * Turns the arguments into a CommandLine, prepares the process and hands over to the caller's
 * function. The steps run in order: parse, settle the data and resource folders, set the signal
 * handlers, run. RunCommandLine wraps them all, so that an error from any step becomes a message
 * and a failing exit status.
 */
#include "app/command_line.h"

#include <csignal>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "base/errors.h"
#include "base/files.h"
#include "engine/canvas/scene_drawing.h"
#include "engine/core/application.h"
#include "host/version.h"

namespace rivelane {
namespace {

namespace fs = std::filesystem;

// By the XDG convention, which counts a relative or empty value as not set. A relative home would
// put the data wherever the program happens to be started.
fs::path DefaultDataFolder() {
  // An unset variable becomes an empty path, which is not absolute, so one test covers unset,
  // empty and relative values.
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return fs::path(value ? value : "");
  };
  if (const fs::path data_home = variable("XDG_DATA_HOME"); data_home.is_absolute()) {
    return data_home / "rivelane";
  }
  const fs::path home = variable("HOME");
  if (!home.is_absolute()) {
    throw Error(
        "there is no data folder, since neither XDG_DATA_HOME nor HOME is an absolute path: name "
        "one with --data-dir");
  }
  return home / ".local/share/rivelane";
}

void QuitOnSignals() {
  // The lambda captures nothing, so that it converts to the plain function pointer that
  // std::signal takes.
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { Application::Quit(); });
  // A peer that hangs up, or a file that reaches the size limit of the process, is an error to
  // handle, not the end of the process.
  std::signal(SIGPIPE, SIG_IGN);
  // With the signal ignored, the write itself fails with EFBIG, as one to a closed peer does with
  // EPIPE.
  std::signal(SIGXFSZ, SIG_IGN);
}

int ParseAndRun(int argc, char** argv, const std::function<void(CommandLine)>& run) {
  CommandLine given;
  // This and `screen` refer into `given`, so parsing fills it in place, and it may be moved away
  // only at the very end.
  ProgramOptions& options = given.program;
  std::vector<fs::path> overlays;
  ScreenOptions& screen = options.engine.screen;

  CLI::App command("Hosts the Lua scripts of an online hold'em client.", "rivelane");
  command.set_version_flag("--version", fmt::format("Rivelane {}", BuildVersion::VersionStr));
  command
      .add_option("--resources", overlays, "Lay a folder over the built-in resources; repeatable")
      ->check(CLI::ExistingDirectory)
      ->option_text("DIR");
  command.add_option("--settings", options.settings_file, "Merge a JSON file over the settings")
      ->option_text("FILE");
  const CLI::Option* const data_dir =
      command
          .add_option("--data-dir", options.engine.data_folder,
                      "Where to keep what is stored; unless given, rivelane in $XDG_DATA_HOME, or "
                      "in ~/.local/share")
          ->option_text("DIR");
  command.add_flag("--headless", screen.headless, "Open no window");
  command
      .add_option_function<std::vector<int>>(
          "--size",
          [&](const auto& size) {
            // The delimiter splits the value: 800x600 arrives as 800 and 600.
            screen.width = size.at(0);
            screen.height = size.at(1);
          },
          "The screen's size in pixels; 720x1280 unless given")
      ->delimiter('x')
      ->expected(2)
      ->option_text("WxH");
  command.add_option("--screenshot", given.screenshot, "Save the last frame")
      ->option_text("FILE.png");
  // Zero is accepted and negative counts are rejected. Without the option the value stays empty,
  // which is different from zero.
  command.add_option("--frames", given.frames, "Quit after this many frames")
      ->check(CLI::Range(0, std::numeric_limits<int>::max()))
      ->option_text("N");
  // The macro returns from this function on a wrong option, and also for --help and --version,
  // which give status 0. Nothing below runs then.
  CLI11_PARSE(command, argc, argv);
  // Worked out only when needed, since it can throw: with --data-dir given, a missing HOME is no
  // error.
  if (data_dir->count() == 0) options.engine.data_folder = DefaultDataFolder();

  options.engine.resource_folders = std::move(overlays);
  // The built-in folder goes first and the overlays keep their order: --resources a --resources b
  // gives resources, a, b.
  options.engine.resource_folders.insert(options.engine.resource_folders.begin(),
                                         Application::InstallFolder() / "resources");
  QuitOnSignals();
  run(std::move(given));
  return EXIT_SUCCESS;
}

}  // namespace

void CommandLine::SaveScreenshot() const {
  // Does nothing unless a file was named.
  if (screenshot) ReplaceFile(*screenshot, AsText(CaptureScreen()->EncodeToPNG()));
}

int RunCommandLine(int argc, char** argv, const std::function<void(CommandLine)>& run) {
  try {
    return ParseAndRun(argc, argv, run);
  } catch (const std::exception& error) {
    // Goes to stderr, which keeps it apart from what is printed on stdout.
    fmt::print(stderr, "rivelane: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace rivelane
