/*
 * Turns gestures into injected input events. The position and button last between calls, so MoveBy
 * and Release carry on from where Press left them. Do injects an event and then runs a frame,
 * while Inject alone leaves the frame to a later call, so two events can share it.
 */
#include "support/pointer.h"

#include "engine/canvas/screen_space.h"
#include "engine/events/event_system.h"

namespace rivelane {

Spot::Spot(const Transform& transform) {
  const Rect bounds = ScreenBounds(transform);
  point = bounds.Min() + bounds.Size() / 2.0F;
}

void Pointer::Press(Spot spot, PointerButton button) {
  position_ = spot.point;
  button_ = button;
  Do(InputEvent::Kind::PointerDown);
}

void Pointer::MoveBy(Vector2 way, int frames) {
  const Vector2 start = position_;
  for (int frame = 1; frame <= frames; ++frame) {
    // Measured from the start each time, so rounding does not pile up and the last frame, with a
    // ratio of 1, lands on the whole way.
    position_ = start + way * (static_cast<float>(frame) / static_cast<float>(frames));
    Do(InputEvent::Kind::PointerMove);
  }
}

void Pointer::Release() { Do(InputEvent::Kind::PointerUp); }

void Pointer::Click(Spot spot, PointerButton button) {
  Press(spot, button);
  Release();
}

void Pointer::BeginDrag(Spot from, Vector2 toward, PointerButton button) {
  Press(from, button);
  // One pixel past the threshold before rounding to whole pixels. `toward` gives only a direction,
  // and must not be zero, as it is normalised.
  MoveBy(glm::round(glm::normalize(toward) * (EventSystem::kDragThreshold + 1)));
}

void Pointer::Drag(Spot from, Vector2 way, PointerButton button) {
  constexpr int kMovingFrames = 8;
  constexpr int kRestingFrames = 12;
  Press(from, button);
  MoveBy(way, kMovingFrames);
  // A move by nothing still sends an event and takes a frame, so the pointer is seen at rest
  // before it lets go.
  MoveBy({0, 0}, kRestingFrames);
  Release();
}

void Pointer::Flick(Spot from, Vector2 way) {
  constexpr int kMovingFrames = 4;
  Press(from);
  MoveBy(way, kMovingFrames);
  Release();
}

void Pointer::Swipe(Spot from, Vector2 way, int frames) {
  Press(from);
  // For a way of 100 in 5 frames, this moves 80 in 4 frames. The last 20 are injected without a
  // frame of their own, and Release runs the one they share.
  MoveBy(way * (static_cast<float>(frames - 1) / static_cast<float>(frames)), frames - 1);
  position_ += way / static_cast<float>(frames);
  Inject(InputEvent::Kind::PointerMove);
  Release();
}

void Pointer::TurnWheel(Spot over, Vector2 notches) {
  position_ = over.point;
  Do(InputEvent::Kind::Scroll, notches);
}

void Pointer::Do(InputEvent::Kind kind, Vector2 scroll) {
  Inject(kind, scroll);
  step_frame_();
}

void Pointer::Inject(InputEvent::Kind kind, Vector2 scroll) {
  Input::Inject({kind, position_, button_, scroll});
}

}  // namespace rivelane
