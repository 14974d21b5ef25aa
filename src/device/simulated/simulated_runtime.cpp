/*
 * Finds classes by name, and calls their methods or reads their fields by name, through the
 * reflection descriptions. One handle template serves classes and objects alike: whether it holds
 * an object decides which members it looks up. FindClass makes handles without an object,
 * SimulatedHandle makes them around one.
 */
#include "device/simulated/simulated_runtime.h"

#include <vector>

#include <fmt/format.h>

#include "base/errors.h"
#include "device/simulated/simulated_activity.h"
#include "device/simulated/simulation.h"
#include "reflect/access.h"

namespace rivelane {
namespace {

using reflect::Scope;

// The members of an object, or with no object the static members of a class.
template <class Interface>
class DescribedHandle final : public Interface {
 public:
  explicit DescribedHandle(const reflect::Type& type, Value object = {})
      : type_(type), object_(std::move(object)) {}

  Value Invoke(const std::string& name, std::span<const Value> arguments) override {
    const reflect::Method method(type_, name, GetScope());
    // Checked before the settings are asked, so an unknown name is reported as missing even if
    // "failing_calls" lists it.
    if (!method) ThrowNoSuch("method", name);
    if (Simulation::Lists("failing_calls", name)) throw Error(name + " is unavailable");

    std::vector<Value> values(arguments.begin(), arguments.end());
    // An instance method takes its object as the first value: arguments (a, b) become (object, a,
    // b), while a static method gets just (a, b).
    if (GetScope() == Scope::Instance) values.insert(values.begin(), object_);
    return method.Call(values);
  }

  Value Get(const std::string& name) override {
    const reflect::Member* const field = type_.FindMember(name, GetScope());
    // A method of that name does not count as a field.
    if (!field || field->IsMethod()) ThrowNoSuch("field", name);
    return reflect::Get(*field, object_);
  }

 private:
  Scope GetScope() const { return object_.IsNil() ? Scope::Static : Scope::Instance; }

  [[noreturn]] void ThrowNoSuch(std::string_view member, std::string_view name) const {
    throw KeyNotFoundError(fmt::format("{} has no {}{} {}", type_.name,
                                       GetScope() == Scope::Static ? "static " : "", member, name));
  }

  const reflect::Type& type_;
  const Value object_;
};

}  // namespace

SimulatedRuntime::SimulatedRuntime() { DescribeSimulatedActivity(); }

Shared<PlatformClass> SimulatedRuntime::FindClass(const std::string& name) {
  const reflect::Type* const classes[] = {&reflect::TypeOf<SimulatedPlayer>(),
                                          &reflect::TypeOf<SimulatedActivity>()};
  for (const reflect::Type* type : classes) {
    if (type->name == name) return MakeShared<DescribedHandle<PlatformClass>>(*type);
  }
  throw KeyNotFoundError("the phone has no class " + name);
}

Shared<PlatformObject> SimulatedHandle(Value object) {
  // Read before the object is moved into the handle, which keeps only a reference to the type.
  const reflect::Type& type = *object.GetType();
  return MakeShared<DescribedHandle<PlatformObject>>(type, std::move(object));
}

}  // namespace rivelane
