/*
 * Checks which object hears a pointer event, in what order, and what happens when a handler
 * changes the scene in the middle. ShowArea builds the scene and adds a listener for each event,
 * which appends a short word to the script's global list. TakeHeard returns that list as one
 * string and empties it, so each expectation covers only what happened since the last call.
 */
#include "support/panel_test.h"

namespace rivelane {
namespace {

class EventSystemTest : public PanelTest {
 protected:
  // An area that takes every event, with a plain picture on its left and a button on its right.
  void ShowArea() {
    // The area covers 160 to 560 across and is centred on (360, 640). The picture covers 210 to
    // 310 and the button 410 to 510, which the positions in the tests rely on.
    Show(R"({
      "components": {"Transform": {"sizeDelta": [400, 400]}, "Image": {}, "EventTrigger": {}},
      "children": [
        {"name": "Picture", "components": {"Transform": {"anchoredPosition": [-100, 0]},
                                           "Image": {}}},
        {"name": "Button", "components": {"Transform": {"anchoredPosition": [100, 0]},
                                          "Image": {}, "Button": {}}}]})");
    // The word is noted before the panel is destroyed, so the fatal event is itself heard. As long
    // as fatal is nil, it matches no name.
    Run(R"(
      heard = {}
      trigger = panel:GetComponent(Engine.EventTrigger)
      for name, event in pairs{down = "onPointerDown", up = "onPointerUp", click = "onPointerClick",
                               may = "onInitializePotentialDrag", begin = "onBeginDrag",
                               drag = "onDrag", finish = "onEndDrag", wheel = "onScroll"} do
        trigger[event]:AddListener(function(data)
          heard[#heard + 1], last = name, data
          if name == fatal then Engine.Object.DestroyImmediate(panel) end
        end)
      end
      panel:GetComponentInChildren(Engine.Button).onClick:AddListener(function()
        heard[#heard + 1] = "button"
      end))");
  }

  std::string TakeHeard() {
    return Run("local all = table.concat(heard, ' '); heard = {}; return all").As<std::string>();
  }

  // As a quick finger, or any finger during a slow frame, taps.
  void TapInOneFrame(Spot spot, int taps) {
    for (int tap = 0; tap < taps; ++tap) {
      // Injected directly, with no frame between press and release, so a single Step has to work
      // through all the taps.
      Input::Inject({InputEvent::Kind::PointerDown, spot.point});
      Input::Inject({InputEvent::Kind::PointerUp, spot.point});
    }
    Step();
  }
};

TEST_F(EventSystemTest, EventsRiseToTheNearestHandler) {
  ShowArea();
  pointer_.Press(Child("Picture"));
  // 9 pixels are still too few for a drag; the next move brings the distance to about 12.6, which
  // is enough.
  pointer_.MoveBy({9, 0});
  EXPECT_EQ(TakeHeard(), "down may");
  pointer_.MoveBy({3, 4});
  // The delta is that of the last move alone, whereas the position is counted from the press: 260
  // + 9 + 3 = 272.
  Run(R"(
    expect(last.pressObject.name, "Picture")
    expect({last.pressPosition.x, last.position.x, last.delta.x, last.delta.y}, {260, 272, 3, 4}))");
  pointer_.Release();
  EXPECT_EQ(TakeHeard(), "begin drag up click finish");

  pointer_.TurnWheel(Child("Button"), {0, -2});
  Run("expect(last.scrollDelta.y, -2)");
  // Lies outside the area, so it adds nothing to the wheel's word.
  pointer_.Click({5, 5});
  EXPECT_EQ(TakeHeard(), "wheel");
}

TEST_F(EventSystemTest, ClickNeedsBothEndsOnTheObjectAndNoDragOfAnother) {
  ShowArea();
  pointer_.Click(Child("Button"));
  // The button takes the press and the click. It has no use for drags, so the potential drag rises
  // to the area.
  EXPECT_EQ(TakeHeard(), "may button");

  // The drag belongs to the area and not to the pressed button, and this costs the button its
  // click.
  pointer_.BeginDrag(Child("Button"), {1, 0});
  pointer_.Release();
  EXPECT_EQ(TakeHeard(), "may begin drag finish");

  // Starts 2 inside the button's right edge at 510 and ends 3 beyond it, too short a way for a
  // drag.
  pointer_.Press({508, 640});
  pointer_.MoveBy({5, 0});
  pointer_.Release();
  EXPECT_EQ(TakeHeard(), "may");
}

TEST_F(EventSystemTest, PressWhoseReleaseWasNeverHeardEndsWithoutAClick) {
  ShowArea();
  pointer_.BeginDrag(Child("Picture"), {0, 1});
  TakeHeard();
  pointer_.Press(Child("Picture"));
  // A second press first closes the one still open, with its up and end of drag but no click, and
  // only then begins anew.
  EXPECT_EQ(TakeHeard(), "up finish down may");
}

TEST_F(EventSystemTest, LaterTapsOfAFrameMissWhatAnEarlierOneTookAway) {
  const struct {
    const char* click;
    const char* later_taps;  // What the area hears of each tap after the first.
  } kCases[] = {
      {"Engine.Object.Destroy(button.gameObject)", " down may up click"},
      {"button.gameObject:SetActive(false)", " down may up click"},
      {"Engine.Object.Destroy(button)", " down may up click"},
      {R"(local cover = Engine.GameObject("Cover", panel.transform)
          cover.transform.sizeDelta = {400, 400}
          cover:AddComponent(Engine.Image))",
       " down may up click"},
      {"Engine.Object.Destroy(panel)", ""},
  };
  // The first tap reaches the button and runs the change. The two that follow must look again for
  // what lies under the finger: usually the area hears them in full, but nothing does once the
  // panel is gone. Hence later_taps is expected twice.
  for (const auto& [click, later_taps] : kCases) {
    ShowArea();
    Run(std::string("button = panel:GetComponentInChildren(Engine.Button) "
                    "button.onClick:AddListener(function() ") +
        click + " end)");
    TapInOneFrame(Child("Button"), 3);
    EXPECT_EQ(TakeHeard(), std::string("may button") + later_taps + later_taps) << click;
  }
}

TEST_F(EventSystemTest, AnyHandlerMayDestroyItsObject) {
  // Listed in the order in which a flick raises them. The fatal one has to be the last word, as a
  // destroyed panel must hear nothing more, though the flick itself goes on to its end.
  for (const char* fatal : {"down", "may", "begin", "drag", "up", "click", "finish"}) {
    ShowArea();
    SetGlobal("fatal", fatal);
    pointer_.Flick(Child("Picture"), {0, 40});
    EXPECT_THAT(TakeHeard(), testing::EndsWith(fatal));
    EXPECT_FALSE(panel_);
  }
}

}  // namespace
}  // namespace rivelane
