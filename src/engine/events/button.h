// A control that raises an event when it is clicked.
#pragma once

#include "engine/events/event.h"
#include "engine/events/selectable.h"

namespace rivelane {

class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  // Raises the event, if the button can be used.
  void Press() {
    if (IsInteractable()) onClick.Invoke();
  }

  void OnPointerClick(const PointerEventData& event) override {
    if (event.button == PointerButton::Primary) Press();
  }
  void OnSubmit(const PointerEventData& /*event*/) override { Press(); }

  Event<> onClick;
};

}  // namespace rivelane
