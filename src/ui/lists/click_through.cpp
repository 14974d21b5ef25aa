/*
 * Passes a short drag on as a submit to the controls on or above the pressed object, a Button
 * first and then a Toggle.
 */
#include "ui/lists/click_through.h"

#include "engine/events/button.h"
#include "engine/events/toggle.h"

namespace rivelane {
namespace {

constexpr float kTapTravel = 20;

template <class Control, class Report>
void SendClick(const PointerEventData& event, std::string_view name, const Report& failed) {
  if (!event.pressObject) return;
  try {
    if (const auto control = event.pressObject->GetComponentInParent<Control>()) {
      control->OnSubmit(event);
    }
  } catch (const std::exception& error) {
    // Caught for each control apart, so that a button's error, once reported, does not keep the
    // toggle from its turn.
    failed(name, error);
  }
}

}  // namespace

void ClickThrough(const PointerEventData& event, float travel,
                  const std::function<void(std::string_view, const std::exception&)>& failed) {
  // A travel of exactly 20 is already too long, and so is NaN.
  if (!(travel < kTapTravel)) return;
  SendClick<Button>(event, "Button", failed);
  SendClick<Toggle>(event, "Toggle", failed);
}

}  // namespace rivelane
