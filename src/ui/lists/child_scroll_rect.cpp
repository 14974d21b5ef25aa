#include "ui/lists/child_scroll_rect.h"

#include "foundation/debug.h"
#include "host/lua.h"
#include "ui/lists/click_through.h"

namespace rivelane {
namespace {

// In screen pixels: what a drag needs before it moves anything, and between two messages.
constexpr float kLeastTravel = 5;

}  // namespace

void ChildScrollRect::OnBeginDrag(const PointerEventData& event) {
  _dragStartPos = _dragPublishPos = event.position;
  NestedScrollRect::OnBeginDrag(event);
}

void ChildScrollRect::OnDrag(const PointerEventData& event) {
  if (glm::distance(event.position, _dragStartPos) < kLeastTravel) return;
  if (!RoutesToParent() && glm::distance(event.position, _dragPublishPos) >= kLeastTravel) {
    _dragPublishPos = event.position;
    Lua::Call("Messenger.Publish",
              event.delta.y <= 0 ? "SlideTopBottom.OnShow" : "SlideTopBottom.OnHide");
  }
  if (IsAlive()) NestedScrollRect::OnDrag(event);
}

void ChildScrollRect::OnEndDrag(const PointerEventData& event) {
  // An enclosing view that also turns short drags into taps would press the button a second time.
  PointerEventData handed = event;
  if (RoutesToParent()) handed.pressObject = nullptr;
  NestedScrollRect::OnEndDrag(handed);

  ClickThrough(event, glm::distance(event.position, _dragStartPos),
               [](std::string_view /*control*/, const std::exception& error) {
                 Debug::LogErr("ChildScrollRect", "SendClick - msg::{0}", error.what());
               });
}

}  // namespace rivelane
