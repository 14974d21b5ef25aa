/*
 * Feeds made-up SDL events to a window on SDL's dummy driver and checks what the engine makes of
 * them: input events, pause calls and the wish to quit. Happen queues the events and steps one
 * frame, after which the results can be read. The other tests cover the window's size, the
 * clipboard and the opening of addresses, the last two also when headless.
 */
#include <cstdlib>

#include <SDL.h>

#include "engine/canvas/scene_drawing.h"
#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/drawing/desktop.h"
#include "engine/drawing/screen.h"
#include "support/engine_test.h"

namespace rivelane {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;
using testing::FieldsAre;

// A real SDL window, on the driver that needs no display.
class Window : public EngineTest {
 protected:
  Window() {
    // Must come before the screen opens, since SDL reads the variable when its video part starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Screen::Open({.width = 300, .height = 500});
    Step();
  }

  void Happen(std::initializer_list<SDL_Event> events) {
    // All events are queued before the one Step, so a test sees them handled within a single
    // frame.
    for (SDL_Event event : events) SDL_PushEvent(&event);
    Step();
  }
};

struct PauseListener : Behaviour {
  void OnPause(bool paused) override { heard.push_back(paused); }
  std::vector<bool> heard;
};

TEST_F(Window, TheMouseIsTheFingerAndEscapeTheBackKey) {
  Happen({
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 0}},
      {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_RIGHT, .x = 0, .y = 499}},
      {.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2, .mouseX = 10, .mouseY = 0}},
      {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}},
      {.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}},
  });
  // SDL counts rows from the top, the engine from the bottom, and a position is the middle of its
  // pixel. Row 0 of 500 thus becomes 499.5 and row 499 becomes 0.5. Five events go in but four
  // come out, because the repeated Escape of a held key is dropped.
  const Vector2 top(10.5, 499.5);
  const auto any = testing::_;
  EXPECT_THAT(Input::Events(),
              ElementsAre(FieldsAre(Kind::PointerDown, top, PointerButton::Primary, any),
                          FieldsAre(Kind::PointerUp, Vector2(0.5), PointerButton::Secondary, any),
                          FieldsAre(Kind::Scroll, top, any, Vector2(0, -2)),
                          FieldsAre(Kind::BackKey, any, any, any)));
}

TEST_F(Window, MinimisingPausesAndClosingQuits) {
  const auto listener = GameObject::Create("Listener").AddComponent<PauseListener>();
  // Both changes arrive in one frame, and the listener must still hear each of them, in order.
  Happen({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
          {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}}});
  EXPECT_THAT(listener->heard, ElementsAre(true, false));

  Happen({{.type = SDL_QUIT}});
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Window, OneTooLargeForItsDisplayKeepsItsShape) {
  Screen::Open({.width = 2000, .height = 4000});
  EXPECT_LT(Screen::Height(), 4000);
  // Width and height shrink by the same factor, so 2000 by 4000 stays twice as high as it is wide.
  EXPECT_EQ(Screen::Height(), 2 * Screen::Width());
  EXPECT_EQ(CaptureScreen()->Size(), Screen::Size());
}

TEST_F(Window, TheClipboardWorksWithAndWithoutOne) {
  for (const bool headless : {false, true}) {
    Screen::Open({.headless = headless});
    SetClipboardText("칩 100");
    EXPECT_EQ(ClipboardText(), "칩 100");
  }
}

TEST_F(Window, OnlyAnAddressIsOpened) {
  // None of these starts with a scheme; "./a:b" has a colon, but what stands before it cannot be a
  // scheme's name. Each one logs an error of its own.
  for (const char* address : {"", "/bin/sh", "--help", "./a:b"}) OpenAddress(address);
  EXPECT_EQ(TakeLogged(LogType::Error).size(), 4);

  Screen::Open({.headless = true});
  OpenAddress("market://details?id=a");
  EXPECT_THAT(TakeLogged(LogType::Log), Mention("market://details?id=a"));
}

}  // namespace
}  // namespace rivelane
