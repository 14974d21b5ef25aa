/*
 * Presses, drags and settings are fed to the table's buttons, click box, event trigger, status bar
 * and scaler, and the outcome is read back as scales, texts and click counts. Make builds an
 * object from JSON under the main canvas and hands it to the scripts as a global, so C++ and Lua
 * look at the same object. Scales are read only after the animation has had time to end, and
 * device settings are given before the status bar is built.
 */
#include <gmock/gmock.h>

#include "engine/drawing/screen.h"
#include "engine/scene/scene.h"
#include "support/script_test.h"
#include "ui/table/buttons.h"

namespace rivelane {
namespace {

class TableControlsTest : public ScriptTest {
 protected:
  // In the middle of the screen, as the scripts' `it`.
  Ref<GameObject> Make(std::string_view json) {
    // The engine has to be running before the canvas can be looked up. The Step at the end gives
    // the new components a frame before a test touches them.
    GetEngine();
    const Ref<GameObject> object = Build(json, Scene::Find("MainCanvas")->GetTransform());
    SetGlobal("it", object);
    Step();
    return object;
  }

  float SettledScale(Ref<GameObject> object) {
    StepSeconds(0.2);
    return object->GetTransform().GetLocalScale().x;
  }

  // The signal and battery texts start as "?", so a test that expects an empty text proves that
  // the component cleared it.
  void MakeStatusbar() {
    Make(R"({"components": {"Statusbar": {}}, "children": [{"name": "ContentSizeFilter",
        "children": [{"name": "Icon_Signal"}, {"name": "Icon_Battery"},
                     {"name": "Text_Signal", "components": {"Text": {"text": "?"}}},
                     {"name": "Text_Battery", "components": {"Text": {"text": "?"}}},
                     {"name": "Text_Time", "components": {"Text": {}}}]}]})");
    Run(R"(
      function Label(name) return it:Get("ContentSizeFilter/Text_" .. name, Engine.Text) end
      function Shown()
        local icon = it:Get("ContentSizeFilter/Icon_Signal")
        return {Label"Battery".text, Label"Signal".text, icon.activeSelf}
      end
    )");
  }
};

// The pressed scale is 0.9 outright, not 0.9 of the object's own 2, yet the release restores that
// 2. The second half calls OnPointerDown directly with nil, so the component itself must look at
// interactable.
TEST_F(TableControlsTest, AButtonShrinksOnlyWhileItCanBeUsed) {
  const auto button = Make(R"({"components": {"Transform": {"localScale": [2, 2, 1]},
      "Image": {}, "Button": {}, "UIButtonScale": {}}})");
  pointer_.Press(button);
  EXPECT_FLOAT_EQ(SettledScale(button), 0.9F);
  pointer_.Release();
  EXPECT_FLOAT_EQ(SettledScale(button), 2);

  Run("it:Get(Engine.Button).interactable = false it:Get(UIButtonScale):OnPointerDown(nil)");
  EXPECT_FLOAT_EQ(SettledScale(button), 2);
}

// Dragging 200 units away keeps the button pressed, and the release still counts as a click. A
// disabled button ignores the press and keeps its scale of 3, but the release sets the scale to 1
// all the same, without a click.
TEST_F(TableControlsTest, ANonDrawButtonCallsBackWhereverItIsReleased) {
  const auto button = Make(R"({"components": {"Image": {}, "NonDrawButton": {}}})");
  Run(R"(
    clicks, button = 0, it:Get(NonDrawButton)
    button.ClickCallback = function() clicks = clicks + 1 end
  )");
  pointer_.Press(button);
  pointer_.MoveBy({200, 0});
  EXPECT_FLOAT_EQ(SettledScale(button), 0.9F);
  pointer_.Release();
  EXPECT_FLOAT_EQ(SettledScale(button), 1);

  Run("expect(clicks, 1) button.interactable = false it.transform.localScale = {3, 3, 3}");
  pointer_.Press(button);
  EXPECT_FLOAT_EQ(SettledScale(button), 3);
  pointer_.Release();
  EXPECT_FLOAT_EQ(SettledScale(button), 1);
  Run("expect(clicks, 1)");
}

// The drag gives the trigger its down and up but gives the box no click. The click callback then
// removes itself and forces a garbage collection while it is running, so the caller has to keep
// the function alive until it returns. The second click finds no callback and leaves the count at
// 1.
TEST_F(TableControlsTest, ABoxTakesOnlyAClickAndATriggerEveryPress) {
  const auto box =
      Make(R"({"components": {"Image": {}, "NonDrawBox": {}, "Table.EventTrigger": {}}})");
  std::vector<EventTriggerType> heard;
  box->GetComponent<EventTrigger>()->Callback = [&](auto kind) { heard.push_back(kind); };
  Run(R"(
    clicks = 0
    it:Get(NonDrawBox).ClickCallback = function()
      it:Get(NonDrawBox).ClickCallback = nil
      collectgarbage()
      clicks = clicks + 1
    end
  )");
  pointer_.Drag(box, {200, 0});
  Run("expect(clicks, 0)");
  EXPECT_THAT(heard,
              testing::ElementsAre(EventTriggerType::PointerDown, EventTriggerType::PointerUp));
  pointer_.Click(box);
  pointer_.Click(box);
  Run("expect(clicks, 1)");
}

TEST_F(TableControlsTest, TheStatusbarKeepsItsTextsFresh) {
  UseSettings(R"({"device": {"battery_level": 0.579, "network": "wifi"}})");
  MakeStatusbar();
  Run(R"(
    expect(Shown(), {"57%", "WIFI", true})
    assert(Label"Time".text:match("^[AP]M [01]%d:%d%d$"))
    Label"Time".text, Label"Battery".text = "", ""
  )");
  StepSeconds(1.1);
  Run(R"(assert(Label"Time".text ~= "") expect(Label"Battery".text, ""))");
  StepSeconds(4);
  Run(R"(
    expect(Label"Battery".text, "57%")
    it:SetActive(false)
    Label"Time".text = ""
    it:SetActive(true)
    assert(Label"Time".text ~= "")
  )");
}

TEST_F(TableControlsTest, TheStatusbarLeavesOutWhatThePhoneCannotTell) {
  UseSettings(R"({"device": {"battery_level": null, "network": "none"}})");
  MakeStatusbar();
  Run(R"(expect(Shown(), {"", "", false}))");
}

// Both results fit a reference of 800 by 1280. At 1080 wide, 1080 / 800 = 1.35 is below 1920 /
// 1280 = 1.5 and wins; at 2000 wide the width would allow 2.5, so the height decides.
TEST_F(TableControlsTest, TheScalerFitsTheTableToTheTighterSide) {
  GetEngine();
  for (const auto& [width, scale] : {std::pair(1080, 1.35F), std::pair(2000, 1.5F)}) {
    Screen::Open({.width = width, .height = 1920, .headless = true});
    const auto canvas = Build(R"({"components": {
        "Canvas": {}, "CanvasScaler": {"uiScaleMode": "ScaleWithScreenSize"}, "UIScaler": {}}})");
    EXPECT_FLOAT_EQ(SettledScale(canvas), scale);
  }
}

}  // namespace
}  // namespace rivelane
