/*
 * Tweens a control's scale down on a press and back on release, and reports clicks through
 * callbacks. The classes built on EventRelay hand it the event before they call back.
 */
#include "ui/table/buttons.h"

#include "base/callback.h"
#include "engine/motion/tweens.h"

namespace rivelane {

void PressScale::Shrink(Transform& button) const { Tweens::Scale(button, pressScale, duration); }

void PressScale::Restore(Transform& button) const {
  // After a quick tap the shrinking may still be running, and would work against the growth.
  Tweens::Kill(button);
  Tweens::Scale(button, normalScale, duration);
}

void UIButtonScale::OnCreate() {
  selectable = GetComponent<Selectable>();
  normalScale = GetTransform().GetLocalScale();
}

void UIButtonScale::OnPointerDown(const PointerEventData& /*event*/) {
  if (selectable && selectable->GetInteractable()) Shrink(GetTransform());
}

// This does not ask whether the control is interactable, or one disabled during the press would
// stay small.
void UIButtonScale::OnPointerUp(const PointerEventData& /*event*/) { Restore(GetTransform()); }

void NonDrawButton::OnPointerDown(const PointerEventData& event) {
  if (interactable) Shrink(GetTransform());
  EventRelay::OnPointerDown(event);
}

void NonDrawButton::OnPointerUp(const PointerEventData& event) {
  Restore(GetTransform());
  EventRelay::OnPointerUp(event);
  // The flag is read at release, so disabling the button during a press suppresses the click.
  if (interactable) CallIfSet(ClickCallback);
}

void NonDrawBox::OnPointerClick(const PointerEventData& event) {
  EventRelay::OnPointerClick(event);
  CallIfSet(ClickCallback);
}

void EventTrigger::OnPointerDown(const PointerEventData& /*event*/) {
  CallIfSet(Callback, EventTriggerType::PointerDown);
}

void EventTrigger::OnPointerUp(const PointerEventData& /*event*/) {
  CallIfSet(Callback, EventTriggerType::PointerUp);
}

}  // namespace rivelane
