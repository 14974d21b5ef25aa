// A hub that hands messages to whoever asked for their type. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/host_object.h"

namespace rivelane {

class Messenger {
 public:
  static Messenger& Global();

  // Calls the receivers of T, oldest first; a failure ends the walk and reaches the caller. A
  // receiver added during the walk waits for the next message, and one dropped is not called.
  template <class T>
  void Publish(const T& message = {}) {
    Deliver(typeid(T), &message);
  }

  // For as long as `owner` exists, so the callback may capture it.
  template <class T>
  void Receive(Component& owner, std::type_identity_t<std::function<void(const T&)>> callback) {
    Add(typeid(T), owner, [callback = std::move(callback)](const void* message) {
      callback(*static_cast<const T*>(message));
    });
  }
  // For as long as the host object exists. Throws if there is none yet.
  template <class T>
  void Receive(std::type_identity_t<std::function<void(const T&)>> callback) {
    Receive<T>(*host_object, std::move(callback));
  }

  // Drops every receiver.
  void Clear();

  // The same, and nothing is delivered ever again.
  void Dispose();
  bool IsDisposed() const { return disposed_; }

 private:
  struct Receiver {
    Ref<Component> Owner;  // Null once the receiver is dropped.
    std::function<void(const void*)> Callback;
  };
  using Receivers = std::vector<std::shared_ptr<Receiver>>;

  static void DropOrphans(Receivers& receivers);

  void Add(std::type_index type, Component& owner, std::function<void(const void*)> callback);
  void Deliver(std::type_index type, const void* message);

  std::map<std::type_index, Receivers> ReceiverMap;
  bool disposed_ = false;
};

}  // namespace rivelane
