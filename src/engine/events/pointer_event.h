// What the event system tells a component about the pointer, and the interfaces by which a
// behaviour asks to be told. It is told only while it is active and enabled.
#pragma once

#include "engine/core/input.h"
#include "engine/core/math.h"
#include "engine/scene/game_object.h"

namespace rivelane {

// Positions are in screen pixels.
struct PointerEventData {
  PointerButton button = PointerButton::Primary;
  Vector2 position{};
  Vector2 delta{};  // The last step of the pointer's way.
  Vector2 pressPosition{};
  Vector2 scrollDelta{};        // In notches of the wheel.
  Ref<GameObject> pressObject;  // The one whose graphic the press hit, whoever handles it.
  bool dragging = false;
};

// Goes to the nearest object, from the one that was hit upward, that handles it.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

// Goes to the object that took the press, wherever the pointer is by then. It comes early if
// another object begins to be dragged.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// While the press is held, these go to the object that took it each time the pointer goes off it
// and comes back: over it, or over an object below it.
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& event) = 0;
};

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

// The pointer went down and up on this object, and dragged no other in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};

// The nearest object that handles this is the one that a press may drag. The other three steps of
// a drag go to that object too.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEventData& event) = 0;
};

// At the press, when it is not yet known whether a drag will follow.
class PotentialDragHandler {
 public:
  virtual ~PotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(const PointerEventData& event) = 0;
};

class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& event) = 0;
};

// The wheel was turned over this object, or over one below it that does not handle that.
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEventData& event) = 0;
};

// A control's own action, whatever the pointer does. No input sends it: components do.
class SubmitHandler {
 public:
  virtual ~SubmitHandler() = default;
  virtual void OnSubmit(const PointerEventData& event) = 0;
};

}  // namespace rivelane
