// A Lua 5.3 interpreter with all the standard libraries, to which described classes are bound.
// Nothing outside script/ sees Lua itself: values cross as reflect::Value. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "reflect/value.h"

namespace rivelane::script {

class Anchor;
class State;

struct Hooks {
  // The source of the module that `require` asks for, or nothing.
  std::function<std::optional<std::string>(const std::string& module)> load_module;
  // A line of `print`.
  std::function<void(const std::string&)> print;
  // A script's uncaught error, with its traceback.
  std::function<void(const std::string&)> error;
  // Trouble that cannot go to `error`, such as an error inside that hook.
  std::function<void(const std::string&)> warning;
};

class Interpreter {
 public:
  explicit Interpreter(Hooks hooks);

  // Every handle into the interpreter goes inert at once. It is safe inside a call from a script:
  // the memory is freed when that call has unwound.
  ~Interpreter();

  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  // Puts a class or enumeration into the globals. Its name is split at each ".", and the tables
  // on the way are made if they are missing.
  void Register(const reflect::Type& type);

  // Runs a chunk as text, never as bytecode; results and errors are as in Function::Call. `name`
  // stands for it in tracebacks.
  Value Run(std::string_view chunk, std::string_view name);

  Shared<reflect::Table> Globals();
  // As the assignment `name = value` in a script.
  void SetGlobal(const std::string& name, const Value& value);

 private:
  std::shared_ptr<State> state_;
};

// A script function run as a coroutine.
class Thread {
 public:
  explicit Thread(const Shared<reflect::Function>& function);

  // `values` are the function's arguments the first time, and the results of its yield after
  // that. Gives the first value yielded, or nothing once the function has returned or failed.
  std::optional<Value> Resume(std::span<const Value> values);

  // As Resume, but the script's yield raises `message` in place of giving results, so that `pcall`
  // catches it; uncaught, it is reported with the traceback, as any other script error.
  std::optional<Value> Raise(std::string_view message);

 private:
  std::shared_ptr<Anchor> thread_;
};

}  // namespace rivelane::script
