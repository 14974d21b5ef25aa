// Buttons that shrink while they are pressed, and click areas that draw nothing themselves. Like
// any control, each is hit through a graphic on or below its object, however transparent.
#pragma once

#include <functional>

#include "engine/events/event_relay.h"
#include "engine/events/selectable.h"

namespace rivelane {

// How a button gives way under the finger.
struct PressScale {
  void Shrink(Transform& button) const;
  void Restore(Transform& button) const;  // This ends all the button's other tweens.

  Vector3 normalScale{1};
  Vector3 pressScale{0.9F};
  float duration = 0.1F;
};

// For the control on its own object. The normal scale is the one that it is created with.
class UIButtonScale : public Behaviour,
                      public PressScale,
                      public PointerDownHandler,
                      public PointerUpHandler {
 public:
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

 protected:
  void OnCreate() override;

 private:
  Ref<Selectable> selectable;
};

// Calls back on release, wherever the pointer is by then.
class NonDrawButton : public EventRelay, public PressScale {
 public:
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

  bool interactable = true;
  std::function<void()> ClickCallback;
};

class NonDrawBox : public EventRelay {
 public:
  void OnPointerClick(const PointerEventData& event) override;

  std::function<void()> ClickCallback;
};

// Tells of presses and releases through one callback. Unlike the engine's trigger, it leaves drags
// to the objects above it.
class EventTrigger : public Behaviour, public PointerDownHandler, public PointerUpHandler {
 public:
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

  std::function<void(EventTriggerType)> Callback;
};

}  // namespace rivelane
