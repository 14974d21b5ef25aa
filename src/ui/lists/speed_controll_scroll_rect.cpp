/*
 * Moves the content by a scaled drag and hands the drag's length to the click handling. The point
 * noted at the start is the base for both, so OnBeginDrag has to come first. Events that Follows
 * turns down change nothing here, though the end of a drag still reaches the base class.
 */
#include "ui/lists/speed_controll_scroll_rect.h"

#include "foundation/debug.h"
#include "ui/lists/click_through.h"

namespace rivelane {
namespace {

constexpr float kDeadZone = 5;  // In the view's units.

}  // namespace

void SpeedControllScrollRect::OnBeginDrag(const PointerEventData& event) {
  if (!Follows(event)) return;
  ScrollRect::OnBeginDrag(event);
  _pointerStartLocalCursor = DraggedPointInView(event).value_or(Vector2(0));
}

void SpeedControllScrollRect::OnDrag(const PointerEventData& event) {
  if (!Follows(event)) return;
  const std::optional<Vector2> pointer = DraggedPointInView(event);
  // The dead zone is not subtracted: at sensitivity 2, 4 units move nothing, and 5 put the content
  // 10 from its start.
  if (!pointer || glm::distance(*pointer, _pointerStartLocalCursor) < kDeadZone) return;
  MoveContentTo(ContentStartPosition() + scrollSensitivity * (*pointer - _pointerStartLocalCursor));
}

void SpeedControllScrollRect::OnEndDrag(const PointerEventData& event) {
  ScrollRect::OnEndDrag(event);
  // The start of any other drag was not noted.
  if (!Follows(event)) return;
  const std::optional<Vector2> pointer = DraggedPointInView(event);
  if (!pointer) return;
  ClickThrough(event, glm::distance(*pointer, _pointerStartLocalCursor),
               [](std::string_view control, const std::exception& error) {
                 Debug::LogMsg("SpeedControllScrollRect", "SendClick<{0}> - msg::{1}", control,
                               error.what());
               });
}

}  // namespace rivelane
