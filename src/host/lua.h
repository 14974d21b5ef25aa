// The script host: it owns the process's one interpreter, boots it, and is how the rest of the host
// calls into the scripts. Main thread only.
//
// Wherever a script's result is given back, none is nil and several are a list. A script's error
// goes to its own "LogError" and gives nil.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reflect/value.h"

namespace rivelane {

class Lua {
 public:
  static constexpr std::string_view kBootScript = "scripts/main";

  // What each new interpreter gets registered, in this order.
  static void SetBindings(std::vector<const reflect::Type*> types);

  // Starts a new interpreter. The boot script has run when this returns.
  static void Initialize();
  static void Close();
  static bool IsInitialize();

  // Calls the function at a dotted global name, if there is one.
  template <class... Arguments>
  static Value Call(std::string_view path, Arguments&&... args) {
    const std::array<Value, sizeof...(args)> values{Value(std::forward<Arguments>(args))...};
    return CallWith(path, values);
  }
  // Nil if there is none. Keep it as it is, or turn it into a std::function with As.
  static Value GetFunction(std::string_view path);

  // Throws if the interpreter is not running.
  static void SetGlobal(const std::string& name, const Value& value);

  // These run text, never bytecode.
  static void DoString(std::string_view str);
  static Value LoadString(std::string_view str);
  static Value LoadFile(const std::string& filename);

  // A module's bytes, from the scripts' bundles or else the resources. Logs why if there are none.
  static std::optional<std::string> Loader(const std::string& filename);

  static void Log(const std::string& msg);
  static void LogError(const std::string& msg);
  static void LogWarn(const std::string& msg);

 private:
  static Value CallWith(std::string_view path, std::span<const Value> args);
};

}  // namespace rivelane
