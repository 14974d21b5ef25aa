// Stands guard over the button on its object: it lets a tap through, but not a swipe, and tells the
// scripts of presses and releases.
#pragma once

#include <functional>

#include "engine/events/button.h"

namespace rivelane {

class ButtonTouchHandler : public Behaviour,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public DragHandler,
                           public PointerClickHandler {
 public:
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnPointerClick(const PointerEventData& event) override;

  std::function<void()> onPointerDown;
  std::function<void()> onPointerUp;

 protected:
  void OnStart() override { LockButton(); }

 private:
  void LockButton();
  bool ComesBefore(const Button& button) const;

  bool is_tap_ = false;
};

}  // namespace rivelane
