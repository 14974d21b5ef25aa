// The whole program on a simulated phone, with a record of what that phone shows.
#pragma once

#include <fmt/format.h>

#include "base/main_thread.h"
#include "device/simulated/simulation.h"
#include "support/script_test.h"

namespace rivelane {

class PlatformTest : public ScriptTest {
 protected:
  using Where = std::source_location;

  PlatformTest() {
    Simulation::Shown().Add([this](const std::string& event) { shown_.push_back(event); });
    Log::MessageReceived().Add([](const std::string& message, const std::string&, LogType) {
      EXPECT_TRUE(MainThread::IsCurrent()) << "on another thread: " << message;
    });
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

  // Gives the scripts these two:
  //
  //   note(name, show)   a callback that adds "name show(...)" to the list `heard`; it also logs,
  //                      which is how its thread is checked
  //   hear(list)         in a routine: waits for as many notes, expects those, and empties `heard`
  void DefineNotes() {
    Run(R"(
      heard = {}
      function note(name, show)
        return function(...)
          Engine.Log.Info(name)
          heard[#heard + 1] = name .. " " .. tostring((show or tostring)(...))
        end
      end
      function hear(list)
        while #heard < #list do coroutine.yield() end
        expect(heard, list)
        heard = {}
      end)");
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
