/*
 * Starts the program when it is first needed and runs Lua chunks in it, turning their errors into
 * test failures. Run and SetGlobal go through GetEngine first, which creates the program once,
 * while UseSettings has to come before that. Run passes each chunk to a Lua harness that catches
 * its errors and returns a success flag with the result.
 */
#include "support/script_test.h"

#include <fmt/format.h>

#include "host/lua.h"
#include "reflect/access.h"

namespace rivelane {
namespace {

// `difference` returns nothing on a match, or else text about the first mismatch found. Tables are
// compared by the keys of `expected`, so extra named fields in `actual` pass. Lengths are compared
// only when `expected` is a list or empty: {1, 2, 3} against {1, 2} fails on the count. An
// expected table with a metatable is compared by plain equality. The near comparison is written as
// a negated <=, so that NaN fails it. Errors are raised at level 2, to blame the line that called
// the helper.
constexpr std::string_view kHarness = R"lua(
local function difference(actual, expected, tolerance, place)
  if type(expected) == "table" and not rawequal(actual, expected) and not getmetatable(expected)
      and (type(actual) == "table" or type(actual) == "userdata") then
    for key, value in pairs(expected) do
      local found = difference(actual[key], value, tolerance, ("%s[%s]"):format(place, key))
      if found then return found end
    end
    local is_list = #expected > 0 or next(expected) == nil
    if is_list and #actual ~= #expected then
      return ("%s has %d elements, expected %d"):format(place, #actual, #expected)
    end
  elseif tolerance and type(actual) == "number" and type(expected) == "number" then
    if not (math.abs(actual - expected) <= tolerance) then
      return ("%s is %s, expected about %s"):format(place, actual, expected)
    end
  elseif actual ~= expected then
    return ("%s is %s (%s), expected %s"):format(place, actual, type(actual), expected)
  end
end

function expect(actual, expected)
  local found = difference(actual, expected, nil, "it")
  if found then error(found, 2) end
end

function expect_near(actual, expected, tolerance)
  local found = difference(actual, expected, tolerance or 0.001, "it")
  if found then error(found, 2) end
end

function expect_error(text, f, ...)
  local ok, message = pcall(f, ...)
  if ok then error(("no error, expected %q"):format(text), 2) end
  if not tostring(message):find(text, 1, true) then
    error(("the error is %q, expected %q"):format(tostring(message), text), 2)
  end
end

function run_test_chunk(source, file)
  local chunk, syntax_error = load(source, "@" .. file, "t")
  if not chunk then return false, syntax_error end
  local ok, result = xpcall(chunk, debug.traceback)
  return ok, result
end
)lua";

}  // namespace

Value ScriptTest::Run(std::string_view chunk, std::source_location where) {
  GetEngine();
  // A restart takes the harness with the old interpreter.
  if (Lua::GetFunction("run_test_chunk").IsNil()) Lua::DoString(kHarness);

  const std::string padded = std::string(where.line() - 1, '\n').append(chunk);
  const Value outcome = Lua::Call("run_test_chunk", padded, where.file_name());
  if (outcome.IsNil()) return {};
  // The second element is the chunk's value after a success, and the error text after a failure.
  Value result = reflect::GetElement(outcome, 2);
  if (reflect::GetElement(outcome, 1).IsTrue()) return result;
  ADD_FAILURE_AT(where.file_name(), where.line()) << reflect::ToText(result);
  return {};
}

bool ScriptTest::StepUntil(std::string_view condition) {
  // The condition is compiled once, into a function that evaluates it afresh at each poll.
  const Value is_met = Run(fmt::format("return function() return {} end", condition));
  return StepUntil([&] { return is_met.Call().IsTrue(); });
}

void ScriptTest::SetGlobal(std::string_view name, const Value& value) {
  GetEngine();
  Lua::SetGlobal(std::string(name), value);
}

void ScriptTest::UseSettings(std::string_view json) {
  // A failed assertion also returns from here, leaving the settings file unset.
  ASSERT_FALSE(program_) << "the settings have been read already";
  settings_file_ = folder_.Write("settings.json", json);
}

Engine& ScriptTest::GetEngine() {
  if (!program_) {
    program_.emplace(ProgramOptions{.engine = Options(), .settings_file = settings_file_}, clock_);
    // `program_` is set before this step, so a call to GetEngine during it does not start a second
    // program.
    Step();
  }
  return program_->GetEngine();
}

}  // namespace rivelane
