/*
 * Checks Button, Toggle and Slider, along with the event wiring that a JSON template can hold.
 * Show puts a panel on the screen from such a template, and pointer_ or a script then works the
 * control. Script variables are global, so that one Run can use what an earlier one set up.
 * Results come back as click counts, screenshots, the state of child objects or logged messages.
 */
#include "engine/events/button.h"
#include "engine/events/toggle.h"
#include "engine/scene/scene.h"
#include "support/panel_test.h"
#include "support/pictures.h"

namespace rivelane {
namespace {

using ControlsTest = PanelTest;

TEST_F(ControlsTest, ButtonTellsItsListenersOnlyWhileItCanBeUsed) {
  Show(R"({"components": {"Image": {}, "Button": {}, "CanvasGroup": {}}})");
  Run(R"(
    clicks = 0
    button, group = panel:GetComponent(Engine.Button), panel:GetComponent(Engine.CanvasGroup)
    listener = button.onClick:AddListener(function() clicks = clicks + 1 end)
    expect_error("must be a function", button.onClick.AddListener, button.onClick, nil))");
  // Applies a change, clicks once, then returns the count and sets it back to zero, so every
  // expectation starts afresh while the changes themselves add up.
  const auto clicks_after = [&](std::string_view change) {
    Run(change);
    pointer_.Click(panel_);
    return Run("local counted = clicks; clicks = 0; return counted").As<int>();
  };

  // Must not count: if it did, the next line would find 2 clicks instead of 1.
  pointer_.Click(panel_, PointerButton::Secondary);
  EXPECT_EQ(clicks_after(""), 1);
  EXPECT_EQ(clicks_after("button.interactable = false"), 0);
  // Gives the button back its own setting and blocks it through the group, so each line tests one
  // obstacle alone.
  EXPECT_EQ(clicks_after("button.interactable, group.interactable = true, false"), 0);
  EXPECT_EQ(clicks_after("group.interactable, button.enabled = true, false"), 0);
  // Invoke raises the event once from the script and the click raises it again, which makes 2.
  EXPECT_EQ(clicks_after("button.enabled = true; button.onClick:Invoke()"), 2);
  EXPECT_EQ(clicks_after("button.onClick:RemoveListener(listener)"), 0);
}

TEST_F(ControlsTest, ButtonIsTintedWhilePressedAndKeepsItsOwnColour) {
  Show(R"({"components": {"Image": {"color": "#FFFF00"}, "Button": {"pressedColor": "#FF00FF"}}})");
  const auto seen = [] { return Screenshot("button")->GetPixel(360, 640); };

  pointer_.Press(panel_);
  // The pressed colour multiplies the image's own: yellow (1, 1, 0) times magenta (1, 0, 1) leaves
  // red (1, 0, 0).
  EXPECT_THAT(seen(), LooksLike(kRed));
  // The pointer comes up unheard.
  panel_->SetActive(false);
  pointer_.Release();
  panel_->SetActive(true);
  // The release went by while the button was inactive, so the pressed look has to be dropped
  // without it.
  EXPECT_THAT(seen(), LooksLike({1, 1, 0, 1}));
}

TEST_F(ControlsTest, ButtonLooksPressedOnlyWhileTheHeldPointerIsOverIt) {
  Show(R"({"components": {"Transform": {"sizeDelta": [200, 100]}, "Image": {"color": "#FFFF00"},
                          "Button": {"pressedColor": "#FF00FF"}},
           "children": [{"name": "Label", "components": {"Image": {"color": "#FFFFFF"}}}]})");
  Run("clicks = 0 panel:GetComponent(Engine.Button).onClick:AddListener(function() clicks = clicks "
      "+ 1 end)");
  // Samples 60 left of the middle: still on the panel, which reaches 100, but beside the label
  // that covers its middle.
  const auto seen = [] { return Screenshot("button")->GetPixel(300, 640); };
  const Color pressed = kRed;
  const Color released{1, 1, 0, 1};

  pointer_.Press(panel_);
  EXPECT_THAT(seen(), LooksLike(pressed));
  pointer_.MoveBy({0, 200});
  EXPECT_THAT(seen(), LooksLike(released)) << "dragged off";
  // The topmost object under the pointer is now the label, not the button. Being over a child has
  // to count as being over the button.
  pointer_.MoveBy({0, -200});
  EXPECT_THAT(seen(), LooksLike(pressed)) << "back over its label";
  pointer_.MoveBy({0, 200});
  // The pointer comes up 200 above the middle, outside the panel's half height of 50, so there is
  // no click.
  pointer_.Release();
  EXPECT_THAT(seen(), LooksLike(released));
  EXPECT_EQ(Run("return clicks").As<int>(), 0);
}

TEST_F(ControlsTest, WiringOfACloneReachesTheClonesOwnObjects) {
  Show(R"({
    "components": {"Image": {}, "Toggle": {
      "onValueChanged": [
        {"target": "Hint", "method": "SetActive"},
        {"target": "Other", "component": "Toggle", "method": "SetIsOnWithoutNotify",
         "argument": true},
        {"target": "Hint", "component": "Transform", "method": "SetAsLastSibling"}],
      "graphic": "Mark", "isOn": true}},
    "children": [
      {"name": "Hint", "active": false},
      {"name": "Mark", "components": {"Image": {}}},
      {"name": "Other", "components": {"Toggle": {}}}]})");
  // The toggle loads as on, so an event raised by loading would have passed true to SetActive and
  // shown the hint.
  EXPECT_FALSE(Child("Hint").IsActiveSelf()) << "loading raised the event";

  // The click turns the toggle off. A call without an argument passes on the event's value, false,
  // while the one to Other passes its fixed true, so Other goes on. Hint moves behind Mark and
  // Other, to index 2.
  pointer_.Click(panel_);
  EXPECT_FALSE(Child("Mark").GetComponent<Graphic>()->IsEnabled());
  EXPECT_TRUE(Child("Other").GetComponent<Toggle>()->IsOn());
  EXPECT_EQ(Child("Hint").GetTransform().GetSiblingIndex(), 2);

  // A call whose target is gone must be passed over without stopping those before or after it.
  Scene::DestroyImmediate(Child("Other"));
  Run("panel:GetComponent(Engine.Toggle).isOn = true");
  EXPECT_TRUE(Child("Hint").IsActiveSelf());
  EXPECT_TRUE(Child("Mark").GetComponent<Graphic>()->IsEnabled());
}

TEST_F(ControlsTest, WiringThatLeadsNowhereIsAnErrorOfTheTemplate) {
  // A missing target, a missing component, and a property named where a method is needed. All
  // three must fail while the template is built, not at the first click.
  const std::pair<std::string, std::string> kCases[] = {
      {R"({"target": "Gone", "method": "SetActive"})", "Gone"},
      {R"({"component": "Slider", "method": "Fill"})", "has no component \"Slider\""},
      {R"({"component": "Button", "method": "interactable"})", "has no method \"interactable\""},
  };
  for (const auto& [call, complaint] : kCases) {
    const std::string json = R"({"components": {"Button": {"onClick": [)" + call + "]}}}";
    EXPECT_THAT([&] { Build(json); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr(complaint)));
  }
}

TEST_F(ControlsTest, WiringInACircleEndsInAnError) {
  // The click calls OnClick, which raises onClick, which calls OnClick again. The circle has to be
  // cut with a logged exception before it uses up the stack.
  Show(R"({"components": {"Image": {},
    "Button": {"onClick": [{"component": "Button", "method": "OnClick"}]}}})");
  pointer_.Click(panel_);
  EXPECT_THAT(TakeLogged(LogType::Exception), Mention("without end"));
}

TEST_F(ControlsTest, MessageReachesTheComponentsThatHaveSuchAMethod) {
  Show(R"({"components": {"Image": {}, "Button": {}}})");
  int clicks = 0;
  panel_->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });

  // The Button has an OnClick and hears it; nothing here has an OnKnock, which brings a warning
  // and leaves the count at 1.
  SendMessage(*panel_, "OnClick");
  SendMessage(*panel_, "OnKnock");
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(TakeLogged(LogType::Warning), Mention("OnKnock"));
}

TEST_F(ControlsTest, SliderFillsItsShare) {
  // Fill has no size of its own, so its width is purely the share that the slider gives it: 30 of
  // 120 is a quarter of the panel's 100.
  Show(R"({"components": {"Slider": {"fillRect": "Fill", "value": 30, "maxValue": 120}},
           "children": [{"name": "Fill", "components": {"Transform": {"sizeDelta": [0, 0]}}}]})");
  const auto width_after = [&](std::string_view change) {
    Run(change);
    Step();
    return Child("Fill").GetTransform().GetRect().width;
  };

  EXPECT_EQ(width_after("slider = panel:GetComponent(Engine.Slider)"), 25);
  EXPECT_EQ(width_after("slider.value = 500"), 100);
  // A range of nothing would make the share 0 / 0, yet the width must be 0 and not NaN.
  EXPECT_EQ(width_after("slider.value, slider.maxValue = 0, 0"), 0);
}

}  // namespace
}  // namespace rivelane
