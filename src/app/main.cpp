/*
 * Runs the program for the requested frames, then saves the screenshot while the program still
 * exists.
 */
#include "app/command_line.h"

int main(int argc, char** argv) {
  using namespace rivelane;
  return RunCommandLine(argc, argv, [](const CommandLine& given) {
    SystemClock clock;
    Program program(given.program, clock);
    program.GetEngine().Run(given.frames);
    given.SaveScreenshot();
  });
}
