/*
 * Plays animation clips written as JSON resources and checks the fields they drive, frame by
 * frame. A clip's tracks name a child path, a component and a numeric field. Animation plays clips
 * by name as states with their own time and speed, while Animator plays the states of a
 * controller. The clips have to be written before the template or controller that names them is
 * loaded. Sixty frames make a second, and the first frame of a play shows its starting time, so 31
 * steps reach 0.5 seconds.
 */
#include <fmt/format.h>

#include "engine/motion/animator.h"
#include "support/script_test.h"

namespace rivelane {
namespace {

class AnimationTest : public ScriptTest {
 protected:
  // A clip of one second that moves its object from x = 0 to `to`.
  void WriteSlide(std::string_view name, int to, bool loop = false) {
    // Doubled braces come out as single ones, and fmt writes a bool as true or false, which is
    // valid JSON. The empty path stands for the object that plays the clip.
    WriteResource(fmt::format("{}.json", name), fmt::format(R"({{
      "type": "AnimationClip", "loop": {},
      "tracks": [["", "Transform", "localPosition.x", [[0, 0], [1, {}]]]]
    }})",
                                                            loop, to));
  }

  void BuildSlider() {
    WriteSlide("Slide", 60);
    WriteSlide("Circle", 600, true);
    SetGlobal("card", Build(R"({"components": {"Animation": {"clips": ["Slide", "Circle"]}}})"));
    Run(R"(
      animation = card:GetComponent(Engine.Animation)
      function x() return card.transform.localPosition.x end
    )");
  }
};

TEST_F(AnimationTest, AClipDrivesFieldsAndPartsOfFieldsByChildPath) {
  // Just the alpha of the red is driven, so the other parts must stay. The flags are driven by
  // numbers, where 0 is false, and the held key keeps the star active until 0.9. The track for the
  // missing child must not disturb the others.
  WriteResource("Glow.json", R"({"type": "AnimationClip", "tracks": [
    {"path": "Face", "component": "Image", "field": "color.a", "keys": [[0, 0], [1, 1]]},
    {"path": "Face", "component": "Image", "field": "raycastTarget", "keys": [[0, 0]]},
    {"path": "Face/Star", "field": "active", "keys": [{"value": 1, "hold": true}, [0.9, 0]]},
    {"component": "Transform", "field": "localEulerAngles.x", "keys": [[0, 0], [1, 170]]},
    {"path": "Missing", "component": "CanvasGroup", "field": "alpha", "keys": [[0, 1]]}]})");
  SetGlobal("card", Build(R"({
    "components": {"Animation": {"clips": ["Glow"], "playAutomatically": true}},
    "children": [{"name": "Face", "components": {"Image": {"color": "#FF0000"}},
                  "children": [{"name": "Star", "active": false}]}]})"));
  Step(31);
  Run(R"(
    face = card:Get("Face", Engine.Image)
    expect_near({face.color.r, face.color.g, face.color.a}, {1, 0, 0.5}, 0.02)
    expect({face.raycastTarget, face:Get("Star").activeSelf}, {false, true})
  )");
  Step(31);
  Run(R"(
    expect({face.color.a, face:Get("Star").activeSelf}, {1, false})
    local up = card.transform:TransformPoint{0, 1, 0}
    expect_near({up.y, up.z}, {math.cos(math.rad(170)), math.sin(math.rad(170))})
    expect(card:Get(Engine.Animation).isPlaying, false)
  )");
}

TEST_F(AnimationTest, AClipThatNamesWhatCannotBeDrivenDoesNotLoad) {
  const std::pair<const char*, const char*> cases[] = {
      {"Image", "colour.a"},   {"Image", "color"}, {"Image", "name"},
      {"Transform", "rect.x"}, {"", "layer"},      {"Image", "material.color"},
      {"Picture", "color.a"}};
  for (const auto& [component, field] : cases) {
    WriteResource("Bad.json",
                  fmt::format(R"({{"type": "AnimationClip", "tracks": [["", "{}", "{}"]]}})",
                              component, field));
    // The mistake has to come out when the clip is loaded, with the file and the part at fault in
    // the message, not later when something plays it.
    Run("expect_error('Bad.json: tracks', Engine.Resources.Load, 'Bad')");
  }
}

TEST_F(AnimationTest, StatesLoopChangeSpeedAndGiveWayToEachOther) {
  BuildSlider();
  Run("expect(animation:Play('Circle'), true); expect(animation:Play('Nothing'), false)");
  // 90 frames are 1.5 seconds, so the loop is halfway through its second lap.
  Step(91);
  Run(R"(
    expect_near(x(), 300, 0.1)
    expect_near(animation:GetState("Circle").normalizedTime, 0.5)
    expect(animation:GetState("Nothing"), nil)
    animation:GetState("Slide").speed = -2
    animation:Play("Slide")
  )");
  // At a negative speed the state starts from its end: 10 frames at double speed take off a third
  // of a second, which leaves 60 * 2/3 = 40. Deactivating the object then stops the clip where it
  // is, and activating it doesn't resume it.
  Step(11);
  Run("expect_near(x(), 40); card:SetActive(false); card:SetActive(true)");
  Step(5);
  Run("expect_near(x(), 40); expect(animation.isPlaying, false)");
}

TEST_F(AnimationTest, TheHelperStartsMidwayAndHoldsTheLastFrameEvenOfALoop) {
  BuildSlider();
  Run("state = animation:Play(Ostrand.App.Self, 'Circle', 0.5); expect(state.time, 0.5)");
  // 0.5 + 39/60 = 1.15, so the loop has wrapped round and x is 600 * 0.15 = 90. Looping on would
  // give 190 after ten more frames, but the helper has ended the play by then and left the clip's
  // last value.
  Step(40);
  Run("expect(animation.isPlaying, true); expect_near(x(), 90, 0.1)");
  Step(10);
  Run("expect({x(), state.normalizedTime, animation.isPlaying}, {600, 1, false})");

  Run(R"(
    expect(AnimationHelper.Play(animation, Ostrand.App.Self, "", 0), nil)
    expect(AnimationHelper.Play(nil, Ostrand.App.Self, "Slide", 0), nil)
    expect(AnimationHelper.Play(animation, Ostrand.App.Self, "Spin", 0), nil)
  )");
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("Can't play animation! : Spin"));
}

TEST_F(AnimationTest, PlayAsyncEndsWhenTheAnimationStopsOrGoes) {
  BuildSlider();
  Run("playing = animation:PlayAsync(Ostrand.App.Self, 'Slide', 0)");
  // The clip is at 57/60, just short of its end, so the routine must still be running.
  Step(58);
  Run("expect(playing:MoveNext(), true)");
  Step(7);
  Run(R"(
    expect({playing:MoveNext(), x()}, {false, 60})
    playing = AnimationHelper.PlayAsync(animation, Ostrand.App.Self, "Slide", 0)
    Engine.Object.Destroy(card)
  )");
  // The routine must end once its animation is destroyed, and not wait for a clip that can't
  // finish.
  Step(2);
  Run("expect(playing:MoveNext(), false)");
}

TEST_F(AnimationTest, AnAnimatorPlaysItsControllerWithTheOverridesInPlace) {
  WriteSlide("Near", 10);
  WriteSlide("Far", 20);
  WriteSlide("Leave", 30);
  WriteResource("Win.json", R"({"type": "AnimatorController", "defaultState": "In",
                                "states": {"In": "Near", "Out": "Leave"}})");
  // The override is keyed by the name of the state, not of the clip. In gets Far, and Out still
  // comes from the base.
  WriteResource("BigWin.json", R"({"type": "AnimatorOverrideController",
                                   "overrides": {"In": "Far"}, "base": "Win"})");
  const auto banner = Build(R"({"components": {"Animator": {"controller": "Win"}}})");
  const auto x_at_the_end = [&] {
    // One frame at time 0 and 61 more, enough to pass the end of a clip of one second.
    Step(62);
    return banner->GetTransform().GetLocalPosition().x;
  };
  SetGlobal("animator", banner->GetComponent<Animator>());
  EXPECT_EQ(x_at_the_end(), 10);

  const auto big = Run("return Engine.Resources.Load('BigWin')").As<Shared<AnimatorController>>();
  banner->GetComponent<Animator>()->SetController(big->Copy());
  EXPECT_EQ(x_at_the_end(), 20);
  Run("animator:Play('Out')");
  EXPECT_EQ(x_at_the_end(), 30);
}

}  // namespace
}  // namespace rivelane
