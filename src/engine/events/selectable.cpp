/*
 * Keeps a pressed and a pointer-over flag from primary-button events and repaints through
 * ShowState after each update. The two are separate so that dragging off a held control clears the
 * pressed look and coming back restores it.
 */
#include "engine/events/selectable.h"

#include "engine/canvas/canvas_group.h"

namespace rivelane {

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ShowState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowInteraction(GetGameObject());
}

void Selectable::OnPointerDown(const PointerEventData& event) {
  if (event.button != PointerButton::Primary) return;
  // Usability is sampled here once: a press that begins while the control is unusable does not
  // show as pressed if it becomes usable before the release.
  pressed_ = IsInteractable();
  pointer_over_ = true;
  ShowState();
}

void Selectable::OnPointerExit(const PointerEventData& event) {
  if (event.button != PointerButton::Primary) return;
  pointer_over_ = false;
  ShowState();
}

void Selectable::OnPointerEnter(const PointerEventData& event) {
  if (event.button != PointerButton::Primary) return;
  pointer_over_ = true;
  ShowState();
}

void Selectable::OnPointerUp(const PointerEventData& event) {
  if (event.button != PointerButton::Primary) return;
  pressed_ = false;
  ShowState();
}

void Selectable::OnDisable() {
  pressed_ = false;
  ShowState();
}

void Selectable::ShowState() {
  // The graphic tinted last time is reset first, since targetGraphic may have changed or the
  // control may now be inactive.
  if (tinted_) tinted_->state_tint = kWhite;
  if (!IsActiveAndEnabled()) return;

  tinted_ = targetGraphic ? targetGraphic : GetComponent<Graphic>();
  if (!tinted_) return;
  if (pressed_ && pointer_over_) tinted_->state_tint = pressedColor;
  // Comes after the pressed colour so that it wins when both apply.
  if (!interactable_) tinted_->state_tint = disabledColor;
}

}  // namespace rivelane
