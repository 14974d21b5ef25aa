// A control that each click switches on or off.
#pragma once

#include "engine/events/event.h"
#include "engine/events/selectable.h"

namespace rivelane {

class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  bool IsOn() const { return on_; }
  // Raises the event if that is a change.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEventData& event) override;
  void OnSubmit(const PointerEventData& event) override;

  Ref<Graphic> graphic;  // The mark, which is shown while it is on.
  Event<bool> onValueChanged;

 protected:
  void OnEnable() override;

 private:
  void ShowMark();

  bool on_ = false;
};

}  // namespace rivelane
