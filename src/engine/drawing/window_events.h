// How a desktop window plays a phone: the mouse is the finger, Escape the back key, minimising the
// pause and closing the end. For source files only.
#pragma once

#include <cstdint>

#include <SDL_events.h>

#include "engine/core/input.h"

namespace rivelane {

class WindowEvents {
 public:
  // Tells Input or Application of the event, if it is one that they know.
  void PassOn(const SDL_Event& event, int screen_height);

 private:
  void PassOnButton(PointerButton button, bool down, Vector2 point);

  // Bits of PointerButton, as SDL last reported them.
  std::uint32_t held_ = 0;
  // Held as the app went away, which lets go of them. SDL, which may never hear of their release,
  // reports no press of them until it has reported one.
  std::uint32_t let_go_ = 0;
  bool away_ = false;  // Minimised.
};

}  // namespace rivelane
