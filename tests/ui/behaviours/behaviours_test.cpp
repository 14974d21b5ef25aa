/*
 * Builds small objects from JSON, lets time pass in steps, and checks what their components did,
 * either through the scripts or directly in C++. Each test makes its object with Make, which also
 * hands it to the scripts as `it`. Calls that leave the components, such as sounds and script
 * callbacks, go to functions from Noting, which add a line to one shared list. ExpectNotes
 * compares that list with its arguments and then empties it, so each check covers what happened
 * since the check before, in order.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/layout/layout_group.h"
#include "engine/scene/scene.h"
#include "support/pictures.h"
#include "support/script_test.h"
#include "ui/behaviours/auto_disable.h"

namespace rivelane {
namespace {

class BehavioursTest : public ScriptTest {
 protected:
  // Both closures share the local `notes`, so the next note goes into the fresh table that
  // ExpectNotes puts there. A note is the name and the arguments joined by spaces, as in "loop
  // bgm_lobby". The loop function returns 42, a handle that a test can recognise when it comes
  // back to Sound_Stop.
  BehavioursTest() {
    Run(R"(
      local notes = {}
      function Noting(name, result)
        return function(...)
          notes[#notes + 1] = table.concat({name, ...}, " ")
          return result
        end
      end
      function ExpectNotes(...)
        expect(notes, {...})
        notes = {}
      end
      Sound_Play, Sound_PlayLoop = Noting("play"), Noting("loop", 42)
      Sound_Stop, RealSound_Play = Noting("stop"), Noting("real")
    )");
  }

  // In the middle of the screen, as the scripts' `it`.
  Ref<GameObject> Make(std::string_view json) {
    const Ref<GameObject> object = Build(json, Scene::Find("MainCanvas")->GetTransform());
    // The next Make replaces this global, so scripts mean the newest object while C++ can keep the
    // returned Ref of an older one.
    SetGlobal("it", object);
    return object;
  }

  std::filesystem::path Cached(std::string_view name) const {
    return folder_.Path() / "data/Phone/Cache" / name;
  }
};

TEST_F(BehavioursTest, AScriptHearsTheStepsOfAnObject) {
  // The object starts inactive so that its functions are in place before the first Enable.
  Make(R"({"active": false, "components": {"Bridge.LuaBehaviour": {}}})");
  Run(R"(
    script = it:Get(Bridge.LuaBehaviour)
    local data = {}
    script.Data = data
    assert(rawequal(script.Data, data))
    for _, step in ipairs{"Enable", "Start", "Update", "Disable", "Destroy"} do
      script["On" .. step .. "Func"] = Noting(step)
    end
    it:SetActive(true)
  )");
  Step(2);
  // Clearing the function before the last step is why the notes hold two updates and not three.
  Run("script.OnUpdateFunc = nil Engine.Object.Destroy(it)");
  Step();
  Run(R"(ExpectNotes("Enable", "Start", "Update", "Update", "Disable", "Destroy"))");
}

// The area begins at the middle of the red image, so the image covers 50 of its 100 pixels each
// way. Stretched to 20 by 40, that is 10 columns and 20 rows: (9, 19) is the last red pixel on the
// diagonal and (10, 20) the first blue one.
TEST_F(BehavioursTest, AShotIsTakenOneAtATimeAndStretched) {
  Make(R"({"components": {"Image": {"color": "#FF0000"}, "JustShot": {}}})");
  Run(R"(
    Engine.Camera.main.backgroundColor = "#0000FF"
    local shot = it:Get(JustShot)
    shot:StartCoroutine(JustShot.Area(360, 640, 100, 100, "first", 20, 40))
    shot:StartCoroutine(shot:Area(0, 0, 10, 10, "second", 10, 10))
    expect(JustShot.walk, true)
  )");
  Step();
  Run("expect(JustShot.walk, false)");
  // The second shot was asked for while the first held JustShot.walk, so it leaves no file.
  EXPECT_FALSE(exists(Cached("second.png")));

  const std::string png = ReadFile(Cached("first.png")).value();
  // A PNG has an 8-byte signature, 8 bytes of chunk length and type, 8 of width and height and 1
  // of bit depth, which puts the colour type at offset 25.
  constexpr std::size_t kColourType = 25;
  EXPECT_EQ(png.at(kColourType), 2) << "RGB without alpha";
  const auto picture = Texture::Decode(AsBytes(png));
  EXPECT_EQ(picture->Size(), Vector2(20, 40));
  EXPECT_THAT(picture->GetPixel(9, 19), LooksLike(kRed));
  EXPECT_THAT(picture->GetPixel(10, 20), LooksLike(kBlue));
}

// JustShot.walk is shared by all shots, so one that ends early has to give it back, or no later
// shot could be taken.
TEST_F(BehavioursTest, AShotThatFailsOrIsStoppedMakesWayForTheNext) {
  Make(R"({"components": {"UIObject": {}}})");
  Run("runner = it:Get(UIObject)");
  // A name that leads out of the cache folder, an area that would reach x = 724 where the middle
  // of the screen is 360, and an impossible output size.
  for (const char* arguments :
       {"0, 0, 9, 9, '../out', 9, 9", "715, 0, 9, 9, 'a', 9, 9", "0, 0, 9, 9, 'a', 1 << 30, -1"}) {
    Run(fmt::format("runner:StartCoroutine(JustShot.Area({}))", arguments));
    Step();
    EXPECT_EQ(TakeLogged(LogType::Exception).size(), 1U) << arguments;
    Run("expect(JustShot.walk, false)");
  }
  // The shot runs inside another coroutine. Switching the object off stops both before the shot
  // can finish, and walk must still be false at once.
  Run(R"(
    held = JustShot.Area(0, 0, 9, 9, "a", 9, 9)
    runner:StartCoroutine(function() coroutine.yield(held) end)
    expect(JustShot.walk, true)
    it:SetActive(false)
    expect(JustShot.walk, false)
  )");
  Step();
  EXPECT_FALSE(exists(Cached("a.png")));
  EXPECT_FALSE(exists(Cached("../out.png")));
}

// One click sends pointer down and then pointer up. PlayLoop keeps the handle 42 it was given, and
// StopLoop passes that on whatever its argument says. The second StopLoop has no loop left to stop
// and adds no note.
TEST_F(BehavioursTest, WiredSoundsReachTheScriptsByName) {
  const auto button = Make(R"({"components": {"Image": {}, "SoundPlay": {}, "EventTrigger": {
      "onPointerDown": [{"component": "SoundPlay", "method": "PlayLoop", "argument": "bgm_lobby"}],
      "onPointerUp": [{"component": "SoundPlay", "method": "StopLoop", "argument": "Unknown"},
                      {"component": "SoundPlay", "method": "Play", "argument": "sfx_spin_01"},
                      {"component": "SoundPlay", "method": "StopLoop", "argument": "Unknown"}]}}})");
  pointer_.Click(button);
  Run(R"(ExpectNotes("loop bgm_lobby", "stop 42", "play sfx_spin_01"))");
}

TEST_F(BehavioursTest, APlayerPlaysOnceForEachEnabling) {
  WriteResource("Sounds/chime.ogg", "");
  Make(R"({"components": {
      "SoundPlayer": [{"type": "sfx_emoticon", "delay": 0.5}, {}],
      "RealSoundPlayer": {"clip": "Sounds/chime", "delay": 0.2, "info": [["unheard"]]}}})");
  // At 0.4 s the chime with its delay of 0.2 s has played and the sound with 0.5 s has not; by 1.4
  // s that one has played too, and neither has repeated. Switching the object off and on starts
  // the second round. The entry in `info` stays silent beside a clip, as does the player without a
  // type.
  for (int round = 0; round < 2; ++round) {
    StepSeconds(0.4);
    Run(R"(ExpectNotes("play chime"))");
    StepSeconds(1);
    Run(R"(ExpectNotes("play sfx_emoticon") it:SetActive(false) it:SetActive(true))");
  }
}

// The entries are given as c, a, b and heard as a, b, c, which is the order of their numbers and
// of their delays. The delays count from the start of the list: b at 0.5 s and c at 1 s. The
// object switches off 2 s after the last, at 3 s, so the checks at about 2.9 s and 3.1 s lie on
// either side.
TEST_F(BehavioursTest, AListOfSoundsPlaysInTurnAndThenSwitchesOff) {
  const auto player = Make(R"({"components": {"RealSoundPlayer": {
      "info": [["c", 2, "Slot", 1], ["a", 0, "Lobby"], ["b", 1, "", 0.5]],
      "autoDeactivate": true, "autoDeactivateDelay": 2}}})");
  Step();
  Run(R"(ExpectNotes("real a 0 Lobby/"))");
  StepSeconds(0.9);
  Run(R"(ExpectNotes("real b 1 /"))");
  StepSeconds(2);
  Run(R"(ExpectNotes("real c 2 Slot/"))");
  EXPECT_TRUE(player->IsActiveSelf());
  StepSeconds(0.2);
  EXPECT_FALSE(player->IsActiveSelf());
}

TEST_F(BehavioursTest, ARebuilderRestsItsGroupButNeverForGood) {
  for (const bool interrupted : {false, true}) {
    const auto row = Make(R"({"components": {"HorizontalLayoutGroup": {}, "LayoutRebuilder": {}},
        "children": [{"name": "A"}, {"name": "B"}]})");
    const auto group = row->GetComponent<HorizontalLayoutGroup>();
    Step();
    // The group is already off after one step, yet the children stand 100 apart, so it has laid
    // them out before resting.
    EXPECT_FALSE(group->IsEnabled());
    Run("expect(it:Find('B').localPosition.x - it:Find('A').localPosition.x, 100)");
    // Going inactive interrupts the wait that would switch the group on again, and the group must
    // still come back.
    if (interrupted) Run("it:SetActive(false) it:SetActive(true)");
    StepSeconds(0.15);
    EXPECT_TRUE(group->IsEnabled());
  }
}

// The proportion is the 80 to 100 of the JSON, taken before SetSizeDelta changes the size. With
// BaseOnHeight a height of 150 gives a width of 150 * 80 / 100 = 120; with BaseOnWidth a width of
// 40 gives a height of 40 * 100 / 80 = 50. Free keeps what it is given.
TEST_F(BehavioursTest, AScalerKeepsTheProportions) {
  const struct {
    const char* type;
    Vector2 given;
    Vector2 kept;
  } kCases[] = {
      {"BaseOnHeight", {80, 150}, {120, 150}},
      {"BaseOnHeight", {500, 100}, {80, 100}},
      {"BaseOnWidth", {40, 700}, {40, 50}},
      {"BaseOnWidth", {80, 150}, {80, 100}},
      {"Free", {1, 2}, {1, 2}},
  };
  for (const auto& [type, given, kept] : kCases) {
    Transform& image = Make(R"({"components": {"Transform": {"sizeDelta": [80, 100]},
        "ImageScaler": {"type": ")" +
                            std::string(type) + R"("}}})")
                           ->GetTransform();
    image.SetSizeDelta(given);
    Step(2);
    EXPECT_EQ(image.GetSizeDelta(), kept) << type;
  }
}

// The clip writes to the setter's field, and the setter has to carry the value on to the material.
// At 0.2 s the clip is past its last key at 0.1 s, so the offset rests at 0.5. The second setter
// names a texture that the material lacks and must not disturb the first.
TEST_F(BehavioursTest, AClipScrollsAPictureThroughItsSetter) {
  WriteResource("Water.json", R"({"type": "Material"})");
  WriteResource("Flow.json", R"({"type": "AnimationClip", "tracks": [
      {"component": "UVSetter", "field": "offset.x", "keys": [[0, 0], [0.1, 0.5]]}]})");
  const auto water = Make(R"({"components": {
      "Image": {"material": "Water"},
      "UVSetter": [{"tiling": [4, 1]}, {"textureName": "_Missing"}],
      "Animation": {"clips": ["Flow"], "playAutomatically": true}}})");
  StepSeconds(0.2);
  const Material& material = *water->GetComponent<Image>()->material;
  EXPECT_EQ(material.mainTextureOffset, Vector2(0.5F, 0));
  EXPECT_EQ(material.mainTextureScale, Vector2(4, 1));
}

TEST_F(BehavioursTest, LooksReachInactiveChildrenToo) {
  const auto coin = Make(R"({"components": {
      "Transform": {"localEulerAngles": [0, 300, 0]}, "Rotate": {}, "ChangeColorAllChildren": {},
      "MeshRendererSortingLayer": {"sortingLayer": "MainTopCanvas"}}, "children": [
        {"name": "Gone", "components": {"Image": {}}},
        {"name": "Off", "active": false, "components": {"Image": {}, "MeshRenderer": {}}}]})");
  // Sixty steps are one second, in which the angle goes from 300 to 400 degrees, read back as 40.
  // The child "Gone" is destroyed only after that, so a list of children made at the start would
  // hold a dead entry when SetColor runs.
  Step(60);
  Run(R"(
    expect_near(it.transform.eulerAngles.y, 40, 0.01)
    Engine.Object.DestroyImmediate(it:Get("Gone"))
    it:Get(ChangeColorAllChildren):SetColor("#00FF00")
    expect(it:Get("Off", Engine.Image).color.r, 0)
  )");
  EXPECT_EQ(coin->GetComponentInChildren<MeshRenderer>(Inactive::Include)->sortingLayerName,
            "MainTopCanvas");
}

// Both the single target and the list follow the toggle, and the null in the list is passed over.
// Without a Toggle beside it, the component logs an error when it starts.
TEST_F(BehavioursTest, TargetsFollowAToggle) {
  const auto toggle = Make(R"({"components": {"Image": {}, "Toggle": {},
      "ToggleComponent": {"_goTarget": "A", "_goTargets": [null, "B"]}},
      "children": [{"name": "A"}, {"name": "B"}]})");
  Step();
  Run("expect({it:Get('A').activeSelf, it:Get('B').activeSelf}, {false, false})");
  pointer_.Click(toggle);
  Run("expect({it:Get('A').activeSelf, it:Get('B').activeSelf}, {true, true})");

  Make(R"({"components": {"ToggleComponent": {}}})");
  Step();
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("ToggleComponent::<Err>Start - "));
}

TEST_F(BehavioursTest, AGuardedButtonTakesATapOnceAndASwipeNever) {
  // Both orders of the two components are tried, since the guard must not depend on which of them
  // comes first.
  for (const char* json :
       {R"({"components": {"Image": {}, "Button": {}, "ButtonTouchHandler": {}}})",
        R"({"components": {"Image": {}, "ButtonTouchHandler": {}, "Button": {}}})"}) {
    const auto button = Make(json);
    Run(R"(
      guard = it:Get(ButtonTouchHandler)
      guard.onPointerDown, guard.onPointerUp = Noting("down"), Noting("up")
      it:Get(Engine.Button).onClick:AddListener(Noting("click"))
    )");
    Step();
    pointer_.Click(button);
    Run(R"(ExpectNotes("down", "up", "click"))");

    // The first press travels 24 pixels and counts as a swipe, the second 16 and still counts as a
    // tap. That leaves one click after two pairs of down and up.
    for (const float pixels_a_step : {3.0F, 2.0F}) {
      pointer_.Press(button);
      pointer_.MoveBy({0, pixels_a_step * 8}, 8);
      pointer_.Release();
    }
    Run(R"(ExpectNotes("down", "up", "down", "up", "click"))");
  }
}

// The helper reports the longest delay and the longest duration below it, here 0.5 from B and 1
// from A. It also plays A, whose own autoPlay is off.
TEST_F(BehavioursTest, AHelperReplaysTheTweensBelowIt) {
  Make(R"({"components": {"TweenAnimationHelper": {}}, "children": [
      {"name": "A", "components": {"TweenAnimation":
          {"to": [60, 0, 0], "ease": "Linear", "autoPlay": false}}},
      {"name": "B", "components": {"TweenAnimation": {"duration": 0.25, "delay": 0.5}}}]})");
  StepSeconds(1.5);
  Run(R"(
    helper, moved = it:Get(TweenAnimationHelper), it:Find("A")
    expect({helper:GetDelay(), helper:GetDuration(), moved.localPosition.x}, {0.5, 1, 60})
    Engine.Object.DestroyImmediate(it:Get("B"))
    helper:Play()
  )");
  Step(20);
  // Stopped after 20 of 60 frames, A stands at 60 * 20 / 60 = 20. With IsMaunalPlay set, OnEnable
  // must not start it again, so 20 more frames change nothing.
  Run("helper:Stop() helper.IsMaunalPlay = true helper:OnEnable()");
  Step(20);
  Run("expect_near(moved.localPosition.x, 20, 0.01)");
}

TEST_F(BehavioursTest, ANoticeClosesItselfOrClicksItsCloser) {
  WriteResource("Puff.json", R"({"components": {}})");
  const auto notice = Make(R"({"components": {"AutoDisable": {"prefabDisableEffect": "Puff"}}})");
  const auto timer = notice->GetComponent<AutoDisable>();
  Ref<AutoDisable> current;
  // Current is set just while the callback runs, so it is copied here and found empty afterwards.
  timer->onAutoDisable = [&] { current = AutoDisable::Current; };
  StepSeconds(1.9);
  // Reset starts the time anew: 3.8 s pass in all with the notice still open, and it closes about
  // 2 s after the Reset.
  timer->Reset();
  StepSeconds(1.9);
  EXPECT_TRUE(notice->IsActiveSelf());
  StepSeconds(0.2);
  EXPECT_FALSE(notice->IsActiveSelf());
  EXPECT_TRUE(current == timer);
  EXPECT_FALSE(AutoDisable::Current);
  EXPECT_TRUE(Scene::Find("MainCanvas/Puff(Clone)"));

  Make(R"({"components": {"Button": {}, "AutoDisable": {"disableTime": 0.1, "goCloser": ""}}})");
  Run("it:Get(Engine.Button).onClick:AddListener(Noting('click'))");
  StepSeconds(0.5);
  // With a closer given, the end of the time clicks the button instead of switching the object
  // off. The listener here merely takes a note, so the object stays active.
  Run("ExpectNotes('click') expect(it.activeSelf, true)");
}

}  // namespace
}  // namespace rivelane
