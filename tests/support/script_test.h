// A fixture with the whole program, for testing from Lua as the scripts would call it.
#pragma once

#include <optional>
#include <source_location>
#include <string_view>

#include "app/program.h"
#include "reflect/value.h"
#include "support/engine_test.h"

namespace rivelane {

// The program starts, and its boot script runs, when a test first needs it; settings and resources
// can be written before that.
class ScriptTest : public FrameTest {
 protected:
  // Runs a chunk and gives its first result. An error fails the test at the chunk's own line, if it
  // starts on the line of this call. The chunk has, besides the boot script's globals:
  //
  //   expect(actual, expected)        equal; a table is compared element by element
  //   expect_near(actual, expected)   the same within 0.001, or within a third argument
  //   expect_error(text, f, ...)      f(...) raises an error that contains the text
  Value Run(std::string_view chunk, std::source_location where = std::source_location::current());

  // StepUntil, for a Lua expression.
  [[nodiscard]] bool StepUntil(std::string_view condition);
  using FrameTest::StepUntil;

  // Makes a host value a global of the scripts.
  void SetGlobal(std::string_view name, const Value& value);

  // JSON to merge over the built-in settings. Only before the program has started.
  void UseSettings(std::string_view json);

  Engine& GetEngine() override;

  std::optional<Program> program_;

 private:
  std::optional<std::filesystem::path> settings_file_;
};

}  // namespace rivelane
