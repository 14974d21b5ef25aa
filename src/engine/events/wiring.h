// Calling described methods by their names: those that a template wires to an event, and messages.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "reflect/value.h"

namespace rivelane {

// One call, as a template writes it.
struct Wiring {
  Ref<GameObject> target;  // None is the object that has the event.
  std::string component;   // None is the target itself.
  std::string method;
  Value argument;  // With none, a method that takes the event's own gets that.
};

// A wiring whose names have been looked up.
class WiredCall {
 public:
  // Throws KeyNotFoundError for a name that leads nowhere.
  WiredCall(Wiring wiring, GameObject& owner);

  const Wiring& GetWiring() const { return wiring_; }
  bool HasReceiver() const { return static_cast<bool>(receiver_); }

  // Does nothing once the receiver is gone.
  void Call(std::span<const Value> event_arguments) const;

 private:
  Wiring wiring_;
  Ref<Object> receiver_;
  const reflect::Member* method_ = nullptr;
};

// Calls the method of that name on each component of an active object that has one without
// parameters. A failure is logged; so, as a warning, is a message that nobody takes.
void SendMessage(GameObject& target, std::string_view method);

}  // namespace rivelane
