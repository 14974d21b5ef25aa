/*
 * Finds components and methods by name through reflection and calls them. A WiredCall resolves its
 * component, method and enumerator argument once, in its constructor, so a wrong name throws there
 * and not when the event is raised. SendMessage looks its receivers up afresh each time. Both end
 * in CallByName.
 */
#include "engine/events/wiring.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/errors.h"
#include "engine/core/log.h"
#include "reflect/access.h"

namespace rivelane {
namespace {

using reflect::Member;
using reflect::Type;

// As in a template's list of components, the engine's own may leave out their "Engine.".
Ref<Component> ComponentNamed(const GameObject& object, const std::string& name) {
  // The name as given is tried on all components before the one with the prefix. Walking up the
  // bases lets a base class's name find a derived component.
  for (const std::string& candidate : {name, "Engine." + name}) {
    for (const auto& component : object.PeekComponents()) {
      for (const Type* type = &ClassOf(*component); type; type = type->base) {
        if (type->name == candidate) return *component;
      }
    }
  }
  throw KeyNotFoundError(fmt::format("\"{}\" has no component \"{}\"", object.name, name));
}

bool Takes(const Member& method, std::size_t count) {
  return std::ranges::any_of(method.overloads, [&](const reflect::Overload& overload) {
    // An instance method's parameters include the receiver, hence the one more: a method without
    // arguments has a count of 1.
    return overload.parameters.size() == count + 1;
  });
}

// A template names an enumerator where a script would give its number.
Value AsArgumentOf(const Member& method, const Value& argument) {
  const auto& parameters = method.overloads.front().parameters;
  // The last parameter of the first overload decides which enum a string is looked up in; if that
  // is no enum, the string is passed on as it is.
  const Type& wanted = *parameters.back().type;
  if (!argument.Is<std::string>() || wanted.enumerators.empty()) return argument;

  const auto& name = argument.Raw<std::string>();
  if (const auto number = wanted.ValueOf(name)) return *number;
  throw KeyNotFoundError(fmt::format("there is no {} \"{}\"", wanted.name, name));
}

void CallByName(const Value& receiver, std::string_view method, std::span<const Value> arguments) {
  // The receiver goes first, in the place that Takes counts for it.
  std::vector<Value> all{receiver};
  all.insert(all.end(), arguments.begin(), arguments.end());
  reflect::Method(*receiver.GetType(), method, reflect::Scope::Instance).Call(all);
}

}  // namespace

WiredCall::WiredCall(Wiring wiring, GameObject& owner) : wiring_(std::move(wiring)) {
  GameObject& target = wiring_.target ? *wiring_.target : owner;
  receiver_ = target;
  // Without a component name the receiver stays the game object itself, and the method is looked
  // up on that.
  if (!wiring_.component.empty()) receiver_ = ComponentNamed(target, wiring_.component);

  const Type& type = *Value(receiver_).GetType();
  method_ = type.FindMember(wiring_.method);
  if (!method_ || !method_->IsMethod()) {
    throw KeyNotFoundError(fmt::format("{} has no method \"{}\"", type.name, wiring_.method));
  }
  wiring_.argument = AsArgumentOf(*method_, wiring_.argument);
}

void WiredCall::Call(std::span<const Value> event_arguments) const {
  if (!receiver_) return;
  std::span<const Value> arguments;
  // An argument from the template wins over the event's own. Failing both, the method is called
  // with none, so one without parameters can be wired to an event that carries a value.
  if (!wiring_.argument.IsNil()) {
    arguments = {&wiring_.argument, 1};
  } else if (Takes(*method_, event_arguments.size())) {
    arguments = event_arguments;
  }
  CallByName(receiver_, wiring_.method, arguments);
}

void SendMessage(GameObject& target, std::string_view method) {
  if (!target.IsActiveInHierarchy()) return;
  auto receivers = target.GetComponents<Component>();
  std::erase_if(receivers, [&](const Ref<Component>& component) {
    const Member* member = ClassOf(*component).FindMember(method);
    return !member || !Takes(*member, 0);
  });
  if (receivers.empty()) {
    Log::Warning(fmt::format("Nothing on \"{}\" takes the message {}", target.name, method));
  }
  for (const Ref<Component>& receiver : receivers) {
    // Checked again because an earlier receiver's method may have destroyed this one.
    if (receiver) Guarded([&] { CallByName(receiver, method, {}); });
  }
}

}  // namespace rivelane
