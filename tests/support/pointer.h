// The player's finger. It injects input as a window does, and takes a frame for each step, so
// whatever it does goes through the hit test and the event system.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/input.h"
#include "engine/scene/game_object.h"

namespace rivelane {

// A place on the screen: a point in pixels, or the middle of an object's rectangle.
struct Spot {
  Spot(float x, float y) : point(x, y) {}
  Spot(Vector2 point) : point(point) {}
  Spot(const Transform& transform);
  Spot(const GameObject& object) : Spot(object.GetTransform()) {}
  template <class T>
  Spot(const Ref<T>& object) : Spot(object->GetTransform()) {}

  Vector2 point;
};

// Both fixtures have one, as `pointer_`.
class Pointer {
 public:
  explicit Pointer(std::function<void()> step_frame) : step_frame_(std::move(step_frame)) {}

  void Press(Spot spot, PointerButton button = PointerButton::Primary);
  void MoveBy(Vector2 way, int frames = 1);
  void Release();

  void Click(Spot spot, PointerButton button = PointerButton::Primary);

  // Presses, and moves just far enough in the direction of `toward` for a drag to begin.
  void BeginDrag(Spot from, Vector2 toward, PointerButton button = PointerButton::Primary);
  // Presses, moves by `way` in steps, and rests before letting go. So the content of a scroll view
  // moves by just that much, if the way is long enough to become a drag.
  void Drag(Spot from, Vector2 way, PointerButton button = PointerButton::Primary);
  // The same, but quick, and it lets go on the move.
  void Flick(Spot from, Vector2 way);
  // Presses, and moves by `way` in even steps over the next `frames` frames, letting go in the
  // frame of the last step, as a quick finger does.
  void Swipe(Spot from, Vector2 way, int frames);

  void TurnWheel(Spot over, Vector2 notches);

 private:
  void Do(InputEvent::Kind kind, Vector2 scroll = {});
  // Within the frame to come.
  void Inject(InputEvent::Kind kind, Vector2 scroll = {});

  std::function<void()> step_frame_;
  Vector2 position_{};
  PointerButton button_ = PointerButton::Primary;
};

}  // namespace rivelane
