// The two scroll views for use inside others, such as a vertical list on a horizontally paged
// screen.
#pragma once

#include "ui/lists/nested_scroll_rect.h"
#include "ui/lists/speed_controll_scroll_rect.h"

namespace rivelane {

// It also tells the scripts which way it is dragged, so that they can slide the lobby's bars out of
// the way. A very short drag counts as a tap, whichever view it went to.
class ChildScrollRect final : public NestedScrollRect<ScrollRect, Reach::All> {
 public:
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

 private:
  // On the screen.
  Vector2 _dragStartPos{};
  Vector2 _dragPublishPos{};
};

class HomeChildScrollRect final : public NestedScrollRect<SpeedControllScrollRect, Reach::Nearest> {
};

}  // namespace rivelane
