// The bridge to the phone's own runtime: its objects and classes, whose methods and fields are
// reached by name. Main thread only.
//
// Nil, booleans, numbers, texts, bytes, handles and lists of these cross it. A member that is not
// there, arguments that do not suit it and a failure inside it are all thrown.
#pragma once

#include <array>
#include <span>
#include <string>

#include "reflect/value.h"

namespace rivelane {

// A handle. The runtime's object is released with the last pointer to it.
class PlatformObject {
 public:
  virtual ~PlatformObject() = default;

  virtual Value Invoke(const std::string& method, std::span<const Value> arguments) = 0;
  virtual Value Get(const std::string& field) = 0;

  template <class Result = Value, class... Arguments>
  Result Call(const std::string& method, const Arguments&... arguments) {
    const std::array<Value, sizeof...(Arguments)> values{Value(arguments)...};
    return Invoke(method, values).template As<Result>();
  }
};

// A handle on a class: its methods and fields are the static ones.
class PlatformClass : public PlatformObject {};

class Runtime {
 public:
  // The class that runs the engine, and the application's own activity.
  static constexpr const char* kPlayerClass = "com.ostrand.rivelane.Player";
  static constexpr const char* kActivityClass = "com.ostrand.rivelane.MainActivity";

  virtual ~Runtime() = default;

  // Throws if there is no such class.
  virtual Shared<PlatformClass> FindClass(const std::string& name) = 0;

  // docs/device.md lists what is asked of it.
  Shared<PlatformObject> CurrentActivity() {
    return FindClass(kPlayerClass)->Get("currentActivity").As<Shared<PlatformObject>>();
  }
};

}  // namespace rivelane
