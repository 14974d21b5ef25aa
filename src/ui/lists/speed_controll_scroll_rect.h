// A scroll view whose content follows the pointer times the scroll sensitivity, without resistance
// at its ends. A very short drag counts as a tap.
#pragma once

#include "engine/events/scroll_rect.h"

namespace rivelane {

class SpeedControllScrollRect : public ScrollRect {
 public:
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

 private:
  Vector2 _pointerStartLocalCursor{};
};

}  // namespace rivelane
