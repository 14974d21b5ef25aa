/*
 * Keeps one state for the whole process: the size, the window or surface, the renderer on it, and
 * the record of held buttons. Show and Capture both go through Drawn, which starts a picture, runs
 * the caller's drawing and hands back the renderer to present or to read. With a window, that
 * renderer is made by Open; otherwise the first Capture makes it in memory. PollEvents changes the
 * size as the window does, and Close takes everything down in the order in which the parts depend
 * on each other.
 */
#include "engine/drawing/screen.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/immortal.h"
#include "base/settings.h"
#include "engine/core/log.h"
#include "engine/drawing/sdl_renderer.h"
#include "engine/drawing/window_events.h"

namespace rivelane {
namespace {

constexpr char kTitle[] = "Rivelane";
constexpr int kMinWindowSide = 160;

struct ScreenState {
  int width = ScreenOptions().width;
  int height = ScreenOptions().height;
  SdlHandle<SDL_Window> window;
  SdlHandle<SDL_Surface> surface;  // Stands in for the window, from the first capture on.
  std::optional<SdlRenderer> renderer;
  WindowEvents window_events;
};

ScreenState& State() { return Immortal<ScreenState>(); }

bool StartVideoOnDisplay() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // Finding no display, SDL falls back on a driver that shows nothing.
  if (SDL_GetCurrentVideoDriver() != std::string_view("offscreen")) return true;
  // Undoes the successful start above, so that a headless run does not keep the video subsystem.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return false;
}

void OpenWindow(ScreenState& state) {
  // Starting from 1, the factor can only shrink. A 720 by 1280 window with 1920 by 1040 usable
  // gets min(1, 2.67, 0.8125), and so opens at 585 by 1040. If the bounds cannot be had, the size
  // stays as asked.
  float shrink = 1;
  if (SDL_Rect room{}; SDL_GetDisplayUsableBounds(0, &room) == 0) {
    shrink = std::min({shrink, 1.0F * room.w / state.width, 1.0F * room.h / state.height});
  }
  state.window =
      Own(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                           static_cast<int>(state.width * shrink),
                           static_cast<int>(state.height * shrink), SDL_WINDOW_RESIZABLE),
          "cannot open a window");
  state.renderer.emplace(
      Own(SDL_CreateRenderer(state.window.get(), -1, 0), "cannot draw in the window"));
  SDL_SetWindowMinimumSize(state.window.get(), kMinWindowSide, kMinWindowSide);
  // Read copies the window's picture into a Bitmap, so the window may not outgrow one.
  SDL_SetWindowMaximumSize(state.window.get(), Bitmap::kMaxSide, Bitmap::kMaxSide);
  // The size is read back last, because shrinking, the limits above and the window system can all
  // make it differ from what was asked.
  SDL_GetWindowSize(state.window.get(), &state.width, &state.height);
}

SdlRenderer& Drawn(const Screen::Drawing& drawing) {
  ScreenState& state = State();
  if (!state.renderer) {
    constexpr char kFailure[] = "cannot draw in memory";
    state.surface =
        Own(SDL_CreateRGBSurfaceWithFormat(0, state.width, state.height, 0, SDL_PIXELFORMAT_BGR888),
            kFailure);
    state.renderer.emplace(Own(SDL_CreateSoftwareRenderer(state.surface.get()), kFailure));
  }
  state.renderer->Begin();
  drawing(*state.renderer);
  return *state.renderer;
}

}  // namespace

void Screen::Open(const ScreenOptions& options) {
  // Comes before Close, so that a size that is refused leaves the present screen as it was.
  Bitmap::CheckSize(options.width, options.height);
  Close();
  ScreenState& state = State();
  state.width = options.width;
  state.height = options.height;
  if (options.headless) return;

  if (StartVideoOnDisplay()) {
    OpenWindow(state);
  } else {
    Log::Info("There is no display, so the screen is headless.");
  }
}

void Screen::Close() {
  ScreenState& state = State();
  // The renderer goes first, since it draws into the surface or the window, and SDL itself goes
  // after everything made with it.
  state.renderer.reset();
  state.surface.reset();
  state.window.reset();
  // A button held over the old window must not count as held in the next.
  state.window_events = {};
  SDL_Quit();
}

bool Screen::HasWindow() { return State().window != nullptr; }

int Screen::Width() { return State().width; }

int Screen::Height() { return State().height; }

// Insets of 80 at the top and 40 at the bottom of a 720 by 1280 screen leave {0, 40, 720, 1160}. A
// setting that is not a number counts as 0, and the intersection keeps negative insets from
// reaching beyond the screen.
Rect Screen::SafeArea() {
  const auto inset = [](const char* edge) {
    const Json& pixels = Settings::Get(std::string("screen.safe_insets.") + edge);
    return pixels.is_number() ? pixels.get<float>() : 0.0F;
  };
  const float left = inset("left");
  const float bottom = inset("bottom");
  return Intersection(
      Area(), {left, bottom, Width() - left - inset("right"), Height() - bottom - inset("top")});
}

// A change of size has a frame to itself. What came before it is handled on the old layout, and
// what comes after it waits for the next frame, by when the canvases have fitted the new size.
void Screen::PollEvents() {
  ScreenState& state = State();
  if (!state.window) return;
  SDL_PumpEvents();
  SDL_Event event;
  // Looks at an event before taking it, so that a resize can stay queued. With a move, a resize
  // and a click waiting, one call passes on the move, the next takes the resize, and the third
  // passes on the click.
  for (bool first = true;
       SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
       first = false) {
    const bool resized =
        event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    if (resized && !first) return;
    SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    if (resized) {
      state.width = event.window.data1;
      state.height = event.window.data2;
      return;
    }
    state.window_events.PassOn(event, state.height);
  }
}

void Screen::Show(const Drawing& drawing) {
  SDL_Window* const window = State().window.get();
  if (window && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) == 0) Drawn(drawing).Present();
}

// The picture is read but not presented, even when there is a window.
Bitmap Screen::Capture(const Drawing& drawing) { return Drawn(drawing).Read(); }

}  // namespace rivelane
