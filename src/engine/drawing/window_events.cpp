#include "engine/drawing/window_events.h"

#include <optional>

#include "engine/core/application.h"
#include "engine/core/input.h"

namespace rivelane {
namespace {

using Kind = InputEvent::Kind;

std::optional<PointerButton> ButtonOf(const SDL_MouseButtonEvent& event) {
  switch (event.button) {
    case SDL_BUTTON_LEFT: return PointerButton::Primary;
    case SDL_BUTTON_RIGHT: return PointerButton::Secondary;
    case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
    default: return std::nullopt;
  }
}

}  // namespace

void PassOn(const SDL_Event& event, int screen_height) {
  // The middle of the pixel. SDL counts y from the top.
  const auto point = [&](int x, int y) { return Vector2(x + 0.5F, screen_height - y - 0.5F); };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const auto button = ButtonOf(event.button)) {
        Input::Inject({event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                       point(event.button.x, event.button.y), *button});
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
      if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) Input::Inject({Kind::BackKey});
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) Application::SetPaused(true);
      if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
          event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
        Application::SetPaused(false);
      }
      break;
    case SDL_QUIT: Application::Quit(); break;
    default: break;
  }
}

}  // namespace rivelane
