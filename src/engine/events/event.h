// Something that happens to a component, such as a click on a button. The host and the scripts
// listen to it, and a template wires calls to it. describe_event.h opens one to the last two.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/shared.h"
#include "base/signal.h"
#include "engine/events/wiring.h"

namespace rivelane {

// An event whatever its arguments, as scripts hold it. It may outlive its component.
class ListenerList {
 public:
  using Listeners = Signal<std::span<const Value>>;

  // Makes the wired calls, and then tells the listeners, oldest first. A failure of the host's ends
  // the walk and is thrown.
  void Raise(std::span<const Value> arguments) const;

  // Without the calls whose receivers are gone.
  std::vector<Wiring> GetWiring() const;
  void SetWiring(const std::vector<Wiring>& wiring, GameObject& owner);

  // A clone takes over the wiring, but not these.
  Listeners listeners;

 private:
  std::vector<WiredCall> calls_;
};

template <class... Arguments>
class Event {
 public:
  using Listener = std::function<void(Arguments...)>;
  using Id = ListenerList::Listeners::Id;

  Id AddListener(Listener listener) {
    return List()->listeners.Add([listener = std::move(listener)](std::span<const Value> values) {
      Tell(listener, values, std::index_sequence_for<Arguments...>());
    });
  }
  // One that is told only while `owner` lives, and so may capture it.
  Id AddListener(Object& owner, Listener listener) {
    return AddListener([owner = Ref(owner), listener = std::move(listener)](Arguments... values) {
      if (owner) listener(values...);
    });
  }
  void RemoveListener(Id id) { List()->listeners.Remove(id); }
  void RemoveAllListeners() { List()->listeners.Clear(); }

  void Invoke(const Arguments&... arguments) const {
    if (list_) list_->Raise(std::array<Value, sizeof...(Arguments)>{Value(arguments)...});
  }

  // Made on first use: most events never have a listener.
  const Shared<ListenerList>& List() {
    if (!list_) list_ = MakeShared<ListenerList>();
    return list_;
  }

 private:
  template <std::size_t... Index>
  static void Tell(const Listener& listener, std::span<const Value> values,
                   std::index_sequence<Index...> /*indexes*/) {
    if (values.size() != sizeof...(Index)) throw ArgumentError("the event has other arguments");
    listener(values[Index].template As<Arguments>()...);
  }

  Shared<ListenerList> list_;
};

}  // namespace rivelane
