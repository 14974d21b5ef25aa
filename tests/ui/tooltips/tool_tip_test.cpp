/*
 * Opens tooltips over small clickable elements and checks their placing, the order in which they
 * appear, how they close and how they stand up to destroyed objects. The constructor supplies the
 * element template and a fake Lobby, whose function hands out the main canvas and counts how often
 * it is asked. A second counter records clicks that get through to an element. A panel becomes a
 * child of its element, so the child count tells whether one is open.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/pictures.h"
#include "support/script_test.h"

namespace rivelane {
namespace {

class ToolTipTest : public ScriptTest {
 protected:
  ToolTipTest() {
    WriteResource("Element.json", R"({"components": {
        "Transform": {"sizeDelta": [80, 80]},
        "Image": {"sprite": "Sprites/Common/Chip"},
        "NonDrawBox": {}}})");
    Run(R"(
      Kind, asked, clicks = ToolTipType, 0, 0
      Lobby = {}
      function Lobby.GetRootTransform()
        asked = asked + 1
        return Engine.GameObject.Find("MainCanvas").transform
      end
      function Element(x, y)
        local element = Engine.GameObject.Find("MainCanvas"):Create("Element").transform
        element.anchoredPosition = {x, y}
        element:Get(NonDrawBox).ClickCallback = function() clicks = clicks + 1 end
        return element
      end
      function Show(element, kind)
        return ToolTip.ShowTooltip(element, element, kind or Kind.Tip_DefaultText)
      end
    )");
  }
};

// The panel is transparent until a frame has passed, because its height is known only once the
// text is laid out. The elements are 80 high, so the panel's lower edge belongs at 40 above the
// centre. GetWorldCorners starts at the bottom left, hence index 1. A second tooltip replaces the
// first and does not join it.
TEST_F(ToolTipTest, AppearsAboveItsElementOnceItsTextIsLaidOut) {
  Run(R"(
    element = Element(0, 0)
    ToolTip.ShowDefaultTextTooltip(element, ("A long explanation. "):rep(8), true)
    panel = element:GetChild(0)
    expect(panel.name, 'Tip_DefaultText_LargeText(Clone)')
    expect(panel:Get(Engine.CanvasGroup).alpha, 0)
    local canvas = panel:Get(Engine.Canvas)
    expect({canvas.overrideSorting, canvas.sortingLayerName, canvas.sortingOrder},
           {true, "MainCanvas", 200})
  )");
  Step();
  Run(R"(
    expect(panel:Get(Engine.CanvasGroup).alpha, 1)
    assert(panel.sizeDelta.y > 140)
    expect_near(panel:GetWorldCorners()[1].y, 40)

    ToolTip.ShowDefaultTextTooltip(element, "Short", false)
    expect({element.childCount, element:GetChild(0).name}, {1, 'Tip_DefaultText(Clone)'})
    expect(element:GetChild(0):Get("Text_Description", Engine.Text).text, "Short")
  )");
}

// Each case gives the element's x, the panel's expected x and sometimes a kind. At 100 the panel
// is centred; at 190 and -300 it is held at 160 and -160 to stay on the 720 wide screen. The tail
// must still point at the element, so it has to move within the panel by the difference. The 800
// wide panel cannot fit at all and still needs a tail in the right place.
TEST_F(ToolTipTest, StaysOnTheScreenAndPointsAtItsElement) {
  WriteResource("Prefabs/Tip/Tip_Checkin2.json", R"({"template": "Prefabs/Tip/Tip_Base",
      "components": {"Transform": {"sizeDelta": [800, 0]}}})");
  Run(R"(
    for _, case in ipairs{{100, 100}, {190, 160}, {-300, -160}, {10, -10, Kind.Tip_Checkin2}} do
      local panel = Show(Element(case[1], 0), case[3])
      expect_near(panel.transform.position.x, case[2])
      expect_near(panel:Find("BG/Tail").position.x, case[1])
    end
  )");
}

TEST_F(ToolTipTest, ATapAnywhereClosesItAndGoesNoFurther) {
  WriteResource("Prefabs/Tip/Tip_Checkin2.json", R"({"template": "Prefabs/Tip/Tip_DefaultText",
      "components": {"Transform": {"anchorMin": [0, 0], "anchorMax": [0, 0]}}})");
  Run("element, far = Element(-300, -580), Element(300, 580)");
  for (const char* show : {"Show(element)", "Show(element, Kind.Tip_Checkin2)",
                           "ToolTip.ShowTooltip_FixedPosition(element, Kind.Tip_LoginReward)"}) {
    Run(show);
    Step();
    // The pixel (660, 1220) is the centre (360, 640) plus (300, 580), exactly where the far
    // element lies. The count staying 0 therefore proves that the tap was swallowed, and the same
    // tap after the loop reaches the element.
    pointer_.Click({660, 1220});
    Run("expect({element.childCount, clicks}, {0, 0})");
  }
  pointer_.Click({660, 1220});
  Run("expect(clicks, 1)");
}

// With no root the call returns nil although a panel was made, only without the child that listens
// for taps. The two replaced functions do not count, so asked reaches 1 with the restored one and
// stays there on the second Show: the root is remembered. It has to be fetched again after the
// scene change.
TEST_F(ToolTipTest, NeedsALobbyAndFindsItAgainInANewScene) {
  Run(R"(
    local element, answer = Element(0, 0), Lobby.GetRootTransform
    Lobby.GetRootTransform = function() return nil end
    expect(Show(element), nil)
    expect(element:GetChild(0):Find('devTooltipEventTriger(Clone)'), nil)
    Lobby.GetRootTransform = function() return 7 end
    expect_error("expected", Show, element)

    Lobby.GetRootTransform = answer
    assert(Show(element) and Show(element))
    expect({asked, element.childCount}, {1, 1})
  )");
  WriteResource("Scenes/Other.json", R"({"children": [
      {"name": "Main Camera", "components": {"Camera": {"rect": [0, 0, 0.75, 1]}}},
      {"name": "MainCanvas", "components": {"Canvas": {}, "CanvasScaler": {}}}]})");
  Run("Engine.Scene.Load('Other')");
  Step();
  // The new camera covers the left 0.75 of the screen, so its right edge is at 0.75 * 720 - 360 =
  // 180. The panel has to stop there, not at the edge of the screen. Corner 3 is the top right
  // one.
  Run(R"(
    expect_near(Show(Element(200, 0)):Get(Engine.Transform):GetWorldCorners()[3].x, 180)
    expect(asked, 2)
  )");
}

// In the third error case the argument is a part of the open tooltip. Showing the next one
// destroys that tooltip, and the target with it, which must end in an error and not in the use of
// a dead object.
TEST_F(ToolTipTest, OutlivesWhatIsDestroyedUnderIt) {
  Run(R"(
    local element, other = Element(0, 0), Element(0, 100)
    expect_error("no tooltip of kind 10", Show, element, Kind.MAX)
    expect_error("no tooltip of kind -1", Show, element, -1)
    expect_error("destroyed", Show, Show(element):Find("BG"))

    ToolTip.ShowTooltip(element, other, Kind.Tip_Dailystreak)
    Engine.Object.DestroyImmediate(other.gameObject)
  )");
  // The second object goes away before this first frame of its tooltip, when the panel would
  // normally be placed and made visible.
  Step();
  Run(R"(
    Engine.Object.DestroyImmediate(Engine.GameObject.Find("(singleton) ToolTip.ToolTipController"))
    assert(Show(Element(0, 0)))
  )");
}

// The texts are set after Show, so the frame stepped below is needed before the panel has its
// final height and its lower edge can be compared. Kinds 0 to 9 put the elements from -300 to 294,
// so the clamping at both sides is pictured as well.
TEST_F(ToolTipTest, EveryKindHasATemplate) {
  Run(R"(
    Engine.Camera.main.backgroundColor = "#14574F"
    function Fill(kind)
      panel = Show(Element(kind * 66 - 300, 0), kind)
      panel:Get("Text_Title", LocalizeTextComponent):SetText("Daily streak")
      panel:Get("Text_Description", LocalizeTextComponent):SetText("Play a hand every day.")
      panel:Get("Gauge", Engine.Slider).value = 0.6
      panel:Get("Reward/Text_Amount", Engine.Text).text = "25,000"
    end
  )");
  for (int kind = 0; kind < 10; ++kind) {
    Run(fmt::format("Fill({})", kind));
    Step();
    Screenshot(fmt::format("tooltip-{}", kind));
    Run("expect_near(panel.transform:GetWorldCorners()[1].y, 40)");
  }
}

}  // namespace
}  // namespace rivelane
