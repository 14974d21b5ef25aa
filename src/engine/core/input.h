// What the player did since the last frame. A window and a test feed it in the same way.
#pragma once

#include <span>

#include "engine/core/math.h"

namespace rivelane {

enum class PointerButton { Primary, Secondary, Middle };

struct InputEvent {
  // PointerCancel ends every press and drag with no click, as a phone does when the app goes away.
  enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Scroll, BackKey };

  Kind kind;
  Vector2 position{};  // In pixels, from the screen's bottom left corner.
  PointerButton button = PointerButton::Primary;
  Vector2 scroll{};  // In notches of the wheel.
};

class Input {
 public:
  // It happens in the next frame.
  static void Inject(const InputEvent& event);

  // Those of this frame, in order.
  static std::span<const InputEvent> Events();

  // Whether it went down in this frame.
  static bool WasPointerPressed();
  static bool WasBackKeyPressed();

  // For a port with a touch screen to honour; a desktop has one pointer anyway.
  static inline bool multiTouchEnabled = true;

 private:
  friend class Engine;

  static void BeginFrame();
};

}  // namespace rivelane
