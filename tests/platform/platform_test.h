// The whole program on a simulated phone, with a record of what that phone shows.
#pragma once

#include <fmt/format.h>

#include "device/simulated/simulation.h"
#include "support/script_test.h"

namespace rivelane {

class PlatformTest : public ScriptTest {
 protected:
  using Where = std::source_location;

  PlatformTest() {
    Simulation::Shown().Add([this](const std::string& event) { shown_.push_back(event); });
  }

  // The keys of the settings' "device" section.
  void UsePhone(std::string_view keys) {
    UseSettings(fmt::format(R"({{"device": {{{}}}}})", keys));
  }

  // Starts `body` as a script routine, which sets `done` when it has ended. In it, `wait` yields.
  void Start(std::string_view body, Where where = Where::current()) {
    Run(fmt::format(
            "done = false Ostrand.App.StartCoroutine(function() local wait = coroutine.yield "
            "local ok, failure = xpcall(function() {} end, debug.traceback) "
            "if not ok then LogError(failure) end done = true end)",
            body),
        where);
  }

  // The same, to its end. The clock stands still meanwhile.
  void Await(std::string_view body, Where where = Where::current()) {
    Start(body, where);
    ASSERT_TRUE(StepUntil("done"));
  }

  void Restart() {
    Run("Ostrand.Platform.Restart()");
    Step(2);
  }

  // Every info line since it was last asked, as one text.
  std::string TakeInfo() { return fmt::to_string(fmt::join(TakeLogged(LogType::Log), "\n")); }

  std::vector<std::string> shown_;
};

}  // namespace rivelane
