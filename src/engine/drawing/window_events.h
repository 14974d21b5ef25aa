// How a desktop window plays a phone: the mouse is the finger, Escape the back key, minimising the
// pause and closing the end. For source files only.
#pragma once

#include <SDL_events.h>

namespace rivelane {

// Tells Input or Application of the event, if it is one that they know.
void PassOn(const SDL_Event& event, int screen_height);

}  // namespace rivelane
