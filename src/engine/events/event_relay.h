// Engine.EventTrigger: raises an event for each pointer event of its object. It takes every kind,
// listened to or not, so a drag that starts on it does not reach a scroll view above it.
#pragma once

#include "engine/events/event.h"
#include "engine/events/pointer_event.h"
#include "engine/scene/behaviour.h"

namespace rivelane {

// One kind for each event field of EventRelay, in the same order; the pointer's entering and
// leaving have none.
enum class EventTriggerType {
  PointerDown,
  PointerUp,
  PointerClick,
  InitializePotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Scroll,
  Submit,
};

// The event system finds a receiver by casting to these bases, so each one makes the upward search
// stop here while the relay is active and enabled. Dropping a base could let that kind pass on to
// an ancestor.
class EventRelay : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerClickHandler,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler,
                   public SubmitHandler {
 public:
  void OnPointerDown(const PointerEventData& event) override { onPointerDown.Invoke(event); }
  void OnPointerUp(const PointerEventData& event) override { onPointerUp.Invoke(event); }
  // Comes after onPointerUp and before onEndDrag. Dragging this same object does not cancel its
  // click: a 12 pixel drag that ends over it still arrives here, with `dragging` true.
  void OnPointerClick(const PointerEventData& event) override { onPointerClick.Invoke(event); }
  void OnInitializePotentialDrag(const PointerEventData& event) override {
    onInitializePotentialDrag.Invoke(event);
  }
  void OnBeginDrag(const PointerEventData& event) override { onBeginDrag.Invoke(event); }
  void OnDrag(const PointerEventData& event) override { onDrag.Invoke(event); }
  void OnEndDrag(const PointerEventData& event) override { onEndDrag.Invoke(event); }
  void OnScroll(const PointerEventData& event) override { onScroll.Invoke(event); }
  void OnSubmit(const PointerEventData& event) override { onSubmit.Invoke(event); }

  // Until something asks for its list, an event has none, and Invoke returns without packing the
  // arguments.
  Event<PointerEventData> onPointerDown;
  Event<PointerEventData> onPointerUp;
  Event<PointerEventData> onPointerClick;
  Event<PointerEventData> onInitializePotentialDrag;
  Event<PointerEventData> onBeginDrag;
  Event<PointerEventData> onDrag;
  Event<PointerEventData> onEndDrag;
  Event<PointerEventData> onScroll;
  Event<PointerEventData> onSubmit;
};

}  // namespace rivelane
