/*
 * Translates SDL's events into calls of Input::Inject and Application, turning positions so that y
 * counts from the bottom. Mouse buttons take a longer way through PassOnButton, which remembers
 * what is held, so that a pause in the middle of a press does not lose the next tap.
 */
#include "engine/drawing/window_events.h"

#include <optional>

#include "engine/core/application.h"
#include "engine/core/input.h"

namespace rivelane {
namespace {

using Kind = InputEvent::Kind;

// Further buttons, such as those on the side of a mouse, give nothing, and PassOn drops them.
std::optional<PointerButton> ButtonOf(const SDL_MouseButtonEvent& event) {
  switch (event.button) {
    case SDL_BUTTON_LEFT: return PointerButton::Primary;
    case SDL_BUTTON_RIGHT: return PointerButton::Secondary;
    case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
    default: return std::nullopt;
  }
}

}  // namespace

// The height must be the one that the event was made for: at 1280, SDL's point (10, 0) becomes
// (10.5, 1279.5).
void WindowEvents::PassOn(const SDL_Event& event, int screen_height) {
  // The middle of the pixel. SDL counts y from the top.
  const auto point = [&](int x, int y) { return Vector2(x + 0.5F, screen_height - y - 0.5F); };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const auto button = ButtonOf(event.button)) {
        PassOnButton(*button, event.type == SDL_MOUSEBUTTONDOWN,
                     point(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      Input::Inject({Kind::PointerMove, point(event.motion.x, event.motion.y)});
      break;
    case SDL_MOUSEWHEEL:
      Input::Inject({.kind = Kind::Scroll,
                     .position = point(event.wheel.mouseX, event.wheel.mouseY),
                     .scroll = {event.wheel.preciseX, event.wheel.preciseY}});
      break;
    case SDL_KEYDOWN:
      // Holding the key down makes SDL repeat it, but counts as one press here.
      if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) Input::Inject({Kind::BackKey});
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        away_ = true;
        // Adds to the marks instead of replacing them, since a button from an earlier pause may
        // still await its first report.
        let_go_ |= held_;
        Application::SetPaused(true);
      }
      // A minimised window may come back maximised, so either event ends the pause.
      if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
          event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
        away_ = false;
        Application::SetPaused(false);
      }
      break;
    case SDL_QUIT: Application::Quit(); break;
    default: break;
  }
}

void WindowEvents::PassOnButton(PointerButton button, bool down, Vector2 point) {
  const std::uint32_t bit = 1U << static_cast<int>(button);
  // Back from the pause, the release of a button that was let go ends a tap whose press SDL kept to
  // itself.
  if (!down && !away_ && (let_go_ & bit) != 0) Input::Inject({Kind::PointerDown, point, button});
  // Any report of the button, press or release, settles the mark, so at most one press is made up
  // for it.
  let_go_ &= ~bit;
  held_ = down ? held_ | bit : held_ & ~bit;
  Input::Inject({down ? Kind::PointerDown : Kind::PointerUp, point, button});
}

}  // namespace rivelane
