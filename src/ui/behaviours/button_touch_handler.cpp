/*
 * Keeps the button locked except for the moment in which it hands on a click itself. A press
 * starts a possible tap, a drag step that is too long ends it, and the click at the end goes
 * through only if the tap still stands.
 */
#include "ui/behaviours/button_touch_handler.h"

#include <cmath>

#include "base/callback.h"

namespace rivelane {
namespace {

// In pixels, along either axis, in one step of a drag.
constexpr float kMostTapMovement = 2;

}  // namespace

void ButtonTouchHandler::OnPointerDown(const PointerEventData& /*event*/) {
  is_tap_ = true;
  LockButton();
  CallIfSet(onPointerDown);
}

void ButtonTouchHandler::OnPointerUp(const PointerEventData& /*event*/) { CallIfSet(onPointerUp); }

void ButtonTouchHandler::OnDrag(const PointerEventData& event) {
  // Steps are judged singly, not summed: one of (1, -3) ends the tap, while ten of 2 pixels each
  // do not.
  if (std::abs(event.delta.x) > kMostTapMovement || std::abs(event.delta.y) > kMostTapMovement) {
    is_tap_ = false;
    LockButton();
  }
}

void ButtonTouchHandler::OnPointerClick(const PointerEventData& event) {
  const Ref<Button> button = GetComponent<Button>();
  if (!is_tap_ || !button) return;
  // A button further down the component list has yet to get this click, so it must be locked again
  // after the call.
  const bool sent_there_next = ComesBefore(*button);
  button->SetInteractable(true);
  button->OnPointerClick(event);
  // The same click must not count a second time.
  if (sent_there_next && button) button->SetInteractable(false);
}

void ButtonTouchHandler::LockButton() {
  if (const Ref<Button> button = GetComponent<Button>()) button->SetInteractable(false);
}

bool ButtonTouchHandler::ComesBefore(const Button& button) const {
  for (const auto& component : GetGameObject().PeekComponents()) {
    if (component.get() == &button) break;
    if (component.get() == this) return true;
  }
  return false;
}

}  // namespace rivelane
