/*
 * Plays tweens frame by frame and compares where the moved object stands with where its timing
 * puts it. MakeTween writes a template with a linear one-second move, builds an object with the
 * test's own fields laid over it, and leaves the object and its tween as Lua globals. XAfter then
 * advances frames and reads x, so the frame counts within a test add up from one call to the next.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/script_test.h"

namespace rivelane {
namespace {

class TableTweenTest : public ScriptTest {
 protected:
  // One that takes x from 100 to 160 at a unit a frame, unless `fields` say otherwise.
  void MakeTween(std::string_view fields) {
    WriteResource("Mover.json", R"({"components": {
        "Image": {"color": [1, 0.5, 0, 1]},
        "Tween": {"type": "Position", "from": [100, 0, 0], "to": [160, 0, 0], "duration": 1,
                  "curve": {"keys": [[0, 0], [1, 1]]}}}})");
    GetEngine();
    const std::string json = R"({"template": "Mover", "components": {"Tween": )";
    SetGlobal("mover", Build(json + std::string(fields) + "}}"));
    Run("tween = mover:Get(Tween)");
  }

  float XAfter(int frames) {
    Step(frames);
    return Run("return mover.transform.localPosition.x").As<float>();
  }
};

// The delay of 0.495 seconds is 29.7 frames, so the move begins at frame 30 and frame 45 stands at
// 115. Backward skips the delay: ten frames later x is already 150. SeekEnd does nothing to a
// tween that has finished. The last Restart is read five frames into its delay, where x keeps the
// 160 it had instead of jumping back to 100.
TEST_F(TableTweenTest, PlaysOnceAfterItsDelayAndBackWithout) {
  MakeTween(R"({"delay": 0.495})");
  EXPECT_EQ(XAfter(30), 100);
  EXPECT_NEAR(XAfter(15), 115, 0.01);
  EXPECT_EQ(XAfter(50), 160);

  Run("expect(tween:IsPlay(), false) tween:Backward()");
  EXPECT_NEAR(XAfter(10), 150, 0.01);
  EXPECT_EQ(XAfter(55), 100);

  Run("expect(tween:IsPlay(), false) tween:SeekEnd()");
  EXPECT_EQ(XAfter(1), 100);
  Run("tween:Restart() tween:SeekEnd() expect(tween:IsPlay(), false)");
  EXPECT_EQ(XAfter(0), 160);
  Run("tween:Restart()");
  EXPECT_EQ(XAfter(5), 160);
}

// Frame 105 is 45 frames into the second round, hence 145. That is already past the new duration
// of half a second. At two units a frame, 120 at 41 frames after the change means ten frames of
// movement, so the start was held for about 31 frames before.
TEST_F(TableTweenTest, LoopsAndHoldsItsStartOnceShortened) {
  MakeTween(R"({"playtype": "Loop"})");
  EXPECT_NEAR(XAfter(105), 145, 0.01);
  Run("tween.duration = 0.5");
  EXPECT_EQ(XAfter(25), 100);
  EXPECT_NEAR(XAfter(16), 120, 0.01);
}

// After 80 frames the tween has gone 60 up and 20 back, to 140; after 150 it is 30 into its third
// leg, at 130. The tolerance grows by two units for each turn made.
TEST_F(TableTweenTest, GoesToAndFro) {
  MakeTween(R"({"playtype": "PingPong"})");
  EXPECT_NEAR(XAfter(80), 140, 2.1);
  EXPECT_NEAR(XAfter(70), 130, 4.1);
  Run("tween:Stop()");
  const float stopped = XAfter(0);
  EXPECT_EQ(XAfter(5), stopped);
}

// A zero duration must not be divided by: every play type stands at the end from the first frame
// on, and Backward reaches the start in one.
TEST_F(TableTweenTest, JumpsToItsEndWithoutADuration) {
  for (const char* play : {"Loop", "PingPong", "Once"}) {
    MakeTween(fmt::format(R"({{"duration": 0, "playtype": "{}"}})", play));
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(XAfter(1), 160) << play;
  }
  Run("tween:Backward()");
  EXPECT_EQ(XAfter(1), 100);
}

// Thirty frames are half the duration, so a value going from 0 to 1 is at 0.5. For Alpha the x of
// the vector is the opacity, and red and green keep the picture's own 1 and 0.5.
TEST_F(TableTweenTest, DrivesEachKindOfProperty) {
  const std::pair<const char*, const char*> kCases[] = {
      {"Scale", "expect_near({mover.transform.localScale.x, tween.original.x}, {0.5, 1})"},
      {"Rotation", "expect_near(mover.transform.localEulerAngles.x, 0.5)"},
      {"WorldPosition", "expect_near(mover.transform.position.x, 0.5)"},
      {"Alpha", "local c = tween.TargetColor.color expect_near({c.r, c.g, c.a}, {1, 0.5, 0.5})"},
  };
  for (const auto& [type, check] : kCases) {
    MakeTween(fmt::format(R"({{"type": "{}", "from": [0, 0, 0], "to": [1, 0, 0]}})", type));
    Step(30);
    Run(check);
  }
}

TEST_F(TableTweenTest, FadesAGraphicThatAScriptGivesItInThatGraphicsOwnColour) {
  MakeTween(R"({"from": [0, 0, 0], "to": [1, 0, 0]})");
  Run("tween.type = Tween.Type.Alpha tween.TargetColor = mover:Get(Engine.Image)");
  Step(30);
  Run("local c = tween.TargetColor.color expect_near({c.r, c.g, c.a}, {1, 0.5, 0.5})");
}

// Both tweens are still waiting after one frame. The later one must not put its 7 over the 100 of
// the first.
TEST_F(TableTweenTest, OnlyTheFirstOfAChainShowsItsStart) {
  MakeTween(R"([{"delay": 1}, {"type": "Position", "delay": 3, "from": [7, 0, 0]}])");
  EXPECT_EQ(XAfter(1), 100);
}

// With the end moved to 220 the tween covers 120 units in 60 frames, so five frames after OnEnable
// x is 110.
TEST_F(TableTweenTest, RestartsWhenEnabledUnlessToldNotTo) {
  MakeTween("{}");
  Step(70);
  Run("tween:DontAutoStart() mover:SetActive(false) mover:SetActive(true)");
  EXPECT_EQ(XAfter(5), 160);
  Run("tween:AutoStart() tween.to = {220, 0, 0} tween:OnEnable()");
  EXPECT_NEAR(XAfter(5), 110, 0.01);
}

// Lua's division yields NaN and the two infinities here without an error. The thirty frames may
// log the exception just once, because the tween stops itself, and a Restart earns one more. The
// colour and the position must keep finite values throughout.
TEST_F(TableTweenTest, AnEndThatIsNoNumberStopsItOnce) {
  for (const char* end : {"0 / 0", "1 / 0", "-1 / 0"}) {
    for (const char* type : {"Position", "Alpha"}) {
      SCOPED_TRACE(fmt::format("{} to {}", type, end));
      MakeTween("{}");
      Run(fmt::format("tween.type = Tween.Type.{} tween.to = {{{}, 0, 0}} tween:Restart()", type,
                      end));
      Step(30);
      EXPECT_THAT(TakeLogged(LogType::Exception), Mention("only finite numbers"));
      Run("expect(tween:IsPlay(), false) tween:Restart()");
      Step();
      EXPECT_THAT(TakeLogged(LogType::Exception), Mention("only finite numbers"));
      Run("local c = mover:Get(Engine.Image).color expect({c.a, mover.transform.localPosition.x}, "
          "{1, 100})");
    }
  }
}

}  // namespace
}  // namespace rivelane
