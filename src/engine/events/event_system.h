// Turns a frame's input into pointer events for the objects under the pointer. A handler may
// destroy anything; one that fails is logged, and the others are still told.
#pragma once

#include <vector>

#include "engine/core/log.h"
#include "engine/events/pointer_event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

namespace rivelane {

// One kind of pointer event, named by its handler's method: &DragHandler::OnDrag.
template <class Handler>
using PointerStep = void (Handler::*)(const PointerEventData&);

class EventSystem {
 public:
  // How far the pointer goes from its press before that becomes a drag, in screen pixels.
  static constexpr float kDragThreshold = 10;

  // The object's own, in the order of its components.
  template <class Handler>
  static std::vector<Ref<Behaviour>> HandlersOn(const GameObject& object) {
    auto handlers = object.GetComponents<Behaviour>();
    std::erase_if(handlers, [](const Ref<Behaviour>& one) { return !AsHandler<Handler>(one); });
    return handlers;
  }

  // `start` or its nearest ancestor that has a Handler; null if there is none.
  template <class Handler>
  static Ref<GameObject> FindHandler(Ref<GameObject> start) {
    if (!start || !HandlersOn<Handler>(*start).empty()) return start;
    const Ref<Transform> parent = start->GetTransform().GetParent();
    return parent ? FindHandler<Handler>(parent->GetGameObject()) : nullptr;
  }

  // These two do nothing for a receiver that is gone, switched off, or to be destroyed at the end
  // of the frame.
  template <class Handler>
  static void SendTo(Ref<Behaviour> receiver, PointerStep<Handler> step,
                     const PointerEventData& event) {
    if (Handler* handler = AsHandler<Handler>(receiver)) Guarded([&] { (handler->*step)(event); });
  }
  template <class Handler>
  static void Send(Ref<GameObject> receiver, PointerStep<Handler> step,
                   const PointerEventData& event) {
    if (!receiver) return;
    for (const Ref<Behaviour>& handler : HandlersOn<Handler>(*receiver)) {
      SendTo(handler, step, event);
    }
  }

 private:
  friend class Engine;

  template <class Handler>
  static Handler* AsHandler(Ref<Behaviour> behaviour) {
    const bool listening =
        behaviour && behaviour->IsActiveAndEnabled() && !Scene::IsDoomed(*behaviour);
    return listening ? dynamic_cast<Handler*>(behaviour.Get()) : nullptr;
  }

  static void DispatchInput();
};

}  // namespace rivelane
