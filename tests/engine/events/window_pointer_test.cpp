// The pointer as a real window reports it: SDL's own events, in whole pixels from the window's top
// left corner, through Screen::PollEvents.

#include <cstdlib>

#include <SDL.h>

#include "engine/drawing/screen.h"
#include "engine/events/scroll_rect.h"
#include "support/panel_test.h"
#include "support/pictures.h"

namespace rivelane {
namespace {

class WindowPointerTest : public PanelTest {
 protected:
  // Small enough for the display that the driver pretends to have, so the canvas is at half scale.
  WindowPointerTest() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    screen_ = {.width = 360, .height = 640};
  }

  // A list of 1400 units in a view of 400 at the top, and a button of 200 by 80 below it.
  void ShowListAndButton() {
    Show(R"({
      "components": {"Transform": {"sizeDelta": [400, 1000]}},
      "children": [
        {"name": "View", "components": {
           "Transform": {"sizeDelta": [400, 400], "anchoredPosition": [0, 200]}, "Image": {},
           "ScrollRect": {"content": "Content", "horizontal": false}},
         "children": [{"name": "Content", "components": {"Transform": {
           "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [0, 1400]}}}]},
        {"name": "Buy", "components": {
           "Transform": {"sizeDelta": [200, 80], "anchoredPosition": [0, -300]},
           "Image": {"color": "#FFFF00"}, "Button": {"pressedColor": "#FF00FF"}}}]})");
    Run(R"(
      clicks = 0
      panel.transform:Find("Buy"):GetComponent(Engine.Button).onClick:AddListener(function()
        clicks = clicks + 1
      end))");
  }

  // The content's place, in units of the view.
  float Scrolled() const { return Place("View/Content").GetAnchoredPosition().y; }
  int Clicks() { return Run("return clicks").As<int>(); }

  static SDL_Event Button(Uint32 type, int x, int y) {
    return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
  }
  static SDL_Event Down(int x, int y) { return Button(SDL_MOUSEBUTTONDOWN, x, y); }
  static SDL_Event Up(int x, int y) { return Button(SDL_MOUSEBUTTONUP, x, y); }
  static SDL_Event Motion(int x, int y, Uint32 held = SDL_BUTTON_LMASK) {
    return {.motion = {.type = SDL_MOUSEMOTION, .state = held, .x = x, .y = y}};
  }
  static SDL_Event Window(SDL_WindowEventID change) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
  }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  // In one frame.
  void Happen(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& event : events) Push(event);
    Step();
  }
  // Vertically, one frame a step of 10 pixels.
  void MoveUp(int x, int from_y, int to_y) {
    for (int y = from_y - 10; y >= to_y; y -= 10) Happen({Motion(x, y)});
  }

  static SDL_Window* TheWindow() {
    for (Uint32 id = 1; id < 100; ++id) {
      if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    }
    return nullptr;
  }
};

TEST_F(WindowPointerTest, DragGoesOnAcrossAResizeWithoutAJump) {
  ShowListAndButton();
  // Near the bottom of the view, which spans 120 to 320 pixels from the window's top.
  Happen({Down(180, 300)});
  MoveUp(180, 300, 250);
  EXPECT_FLOAT_EQ(Scrolled(), 100);

  // The window loses 128 pixels at its bottom while the finger is on the way, so the canvas goes
  // from a half to 0.4 of its size. SDL queues the change between two moves.
  Push(Motion(180, 245));
  SDL_SetWindowSize(TheWindow(), 360, 512);
  Happen({Motion(180, 240)});
  Step(2);
  ASSERT_EQ(Screen::Height(), 512);
  EXPECT_NEAR(Scrolled(), 110 + 5 / 0.4F, 0.01) << "the step after the resize, at the new scale";

  MoveUp(180, 240, 200);
  EXPECT_NEAR(Scrolled(), 110 + 45 / 0.4F, 0.01);
  Step(10);
  Happen({Up(180, 200)});
}

TEST_F(WindowPointerTest, PauseLetsGoOfEveryPressAndTheFirstTapAfterIsATap) {
  ShowListAndButton();
  const auto buy_colour = [] { return Screenshot("buy")->GetPixel(180, 170); };
  const auto pause = [&] {
    Happen({Window(SDL_WINDOWEVENT_MINIMIZED)});
    Happen({Window(SDL_WINDOWEVENT_RESTORED)});
  };

  // The finger comes up while the app is away, so SDL reports no release, takes the button for
  // held, and then reports no press of it either: the next tap is only its release.
  Happen({Down(180, 300)});
  MoveUp(180, 300, 250);
  Step(10);
  const float left_at = Scrolled();
  pause();
  MoveUp(180, 250, 200);
  EXPECT_EQ(Scrolled(), left_at) << "hovering";
  Happen({Up(180, 470)});
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(Scrolled(), left_at);

  // The same for a button held as the app goes away, which then looks released.
  Happen({Down(180, 470)});
  EXPECT_THAT(buy_colour(), LooksLike(kRed));
  pause();
  EXPECT_THAT(buy_colour(), LooksLike({1, 1, 0, 1}));
  EXPECT_EQ(Clicks(), 1);
  Happen({Up(180, 470)});
  Happen({Down(180, 470), Up(180, 470)});
  EXPECT_EQ(Clicks(), 3);

  // A release that SDL does hear while the app is away is no tap.
  Happen({Down(180, 470), Window(SDL_WINDOWEVENT_MINIMIZED), Up(180, 470)});
  Happen({Window(SDL_WINDOWEVENT_RESTORED), Down(180, 470), Up(180, 470)});
  EXPECT_EQ(Clicks(), 4);
}

}  // namespace
}  // namespace rivelane
