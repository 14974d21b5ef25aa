/*
 * Clicks pass through OnSubmit, which checks usability, to SetIsOn; setting the state from code
 * skips that check.
 */
#include "engine/events/toggle.h"

namespace rivelane {

void Toggle::SetIsOn(bool on) {
  if (on == on_) return;
  // The state and mark change before the event is raised, so a listener already reads the new
  // state.
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  on_ = on;
  ShowMark();
}

void Toggle::OnPointerClick(const PointerEventData& event) {
  if (event.button == PointerButton::Primary) OnSubmit(event);
}

void Toggle::OnSubmit(const PointerEventData& /*event*/) {
  if (IsInteractable()) SetIsOn(!on_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowMark();
}

void Toggle::ShowMark() {
  if (graphic) graphic->SetEnabled(on_);
}

}  // namespace rivelane
