/*
 * Drives tweens and sequences from scripts, counting frames of a sixtieth of a second, and
 * compares both the values they reach and the callbacks they fire. A tween belongs to a target,
 * starts by itself and is killed when it completes unless told otherwise. The callbacks add their
 * names to a shared list, which a check reads and empties, so an expected string covers the time
 * since the previous check.
 */
#include "support/script_test.h"

namespace rivelane {
namespace {

class TweenTest : public ScriptTest {
 protected:
  void SetUp() override {
    // The function from note adds the index it is given, if there is one, so a waypoint callback
    // leaves at1 and a plain one just its name. Taking the events clears them. Here watch returns
    // its tween, so more calls can be chained to it.
    Run(R"(
      Tweens, Linear = Engine.Tweens, Engine.Ease.Linear
      card = Engine.GameObject("Card").transform
      events = {}
      function note(name) return function(index) table.insert(events, name .. (index or "")) end end
      function take() local taken = table.concat(events, " "); events = {}; return taken end
      function watch(tween)
        for _, event in ipairs{"Start", "Play", "StepComplete", "Complete", "Pause", "Rewind", "Kill"} do
          tween["On" .. event](tween, note(event))
        end
        return tween
      end
      function expect_at(x, y)
        expect_near({card.localPosition.x, card.localPosition.y}, {x, y}, 0.01)
      end
    )");
  }
};

TEST_F(TweenTest, StartsFromWhereTheValueIsWhenItsDelayEndsAndLeavesOtherAxesAlone) {
  Run(R"(
    slide = watch(Tweens.MoveX(card, 110, 1):SetDelay(0.5))
    Tweens.MoveAnchoredY(card, 30, 1.5):SetEase(Linear)
    Tweens.Scale(card, {3, 3, 1}, 2):SetEase(Linear)
  )");
  Step(15);
  // x is moved during the delay, so the slide must start from 10 and not from 0. Start and Play
  // wait for the end of the delay too.
  Run("expect_at(0, 5); expect(take(), ''); card.localPosition = {10, 5, 0}");
  Step(45);
  // The slide is halfway, and the default ease gives 0.75 there: 10 + 100 * 0.75 = 85. y has gone
  // 1 / 1.5 of its way to 30.
  Run("expect_at(85, 20); expect_near(card.localScale.x, 2); expect(take(), 'Start Play')");
  Step(31);
  Run(R"(
    expect({card.localPosition.x, card.localPosition.y}, {110, 30})
    expect(take(), "StepComplete Complete Kill")
    expect(slide.isAlive, false)
  )");
}

TEST_F(TweenTest, EasesByKindFunctionOrCurve) {
  // Halfway, a function may go beyond the end, as 1.5 * 100 = 150 shows. A result of NaN and an
  // empty curve both fall back to the plain progress. A curve's own length is stretched to the
  // tween's, so half the time reads it at 2, which is 0.8.
  Run(R"(
    cases = {
      {Engine.Ease.CubicIn, 12.5},
      {function(progress) return progress * 3 end, 150},
      {function() return 0 / 0 end, 50},
      {Engine.AnimationCurve{{0, 0}, {2, 0.8}, {4, 1}}, 80},
      {Engine.AnimationCurve{}, 50},
    }
    for _, case in ipairs(cases) do
      case.target = Engine.GameObject().transform
      Tweens.MoveX(case.target, 100, 1):SetEase(case[1])
    end
  )");
  Step(30);
  Run("for _, case in ipairs(cases) do expect_near(case.target.localPosition.x, case[2], 0.01) "
      "end");
}

TEST_F(TweenTest, FromJumpsAtOnceAndRunsBackToWhereItWas) {
  // From puts the value at the far end at once, delay or not. With true the 50 is added to the
  // current 10, which gives 60. After 30 frames y is halfway back, at 35, and x is just leaving
  // its delay.
  Run(R"(
    card.localPosition = {10, 10, 0}
    Tweens.MoveX(card, 50, 1):From():SetEase(Linear):SetDelay(0.5)
    Tweens.MoveY(card, 50, 1):From(true):SetEase(Linear)
    expect_at(50, 60)
  )");
  Step(30);
  Run("expect_at(50, 35)");
  Step(61);
  Run("expect_at(10, 10)");
}

TEST_F(TweenTest, PausesRewindsRestartsAndIsKilledWhereItIs) {
  Run("slide = watch(Tweens.MoveX(card, 60, 1):SetEase(Linear):SetAutoKill(false))");
  Step(10);
  // Pausing twice must report one Pause.
  Run("slide:Pause(); slide:Pause()");
  Step(10);
  Run("expect_at(10, 0); slide:Play()");
  Step(60);
  Run(R"(
    expect(take(), "Start Play Pause Play StepComplete Complete")
    expect({slide.isAlive, slide.isComplete, slide.isPlaying}, {true, true, false})
    slide:Restart()
    expect_at(0, 0)
  )");
  Step(20);
  // The tween moves one unit a frame, so it is killed at 20. Once killed it stays dead: the second
  // Kill reports nothing, and Restart moves nothing.
  Run("Tweens.Kill(card); slide:Kill(); slide:Restart()");
  Step(20);
  Run("expect_at(20, 0); expect(take(), 'Rewind Play Kill')");
}

TEST_F(TweenTest, LoopsAlongWaypointsAtAnEvenSpeed) {
  // The path is 10 + 0 + 50 = 60 long, one unit a frame, so 30 frames give 10 across and 20 up.
  // The repeated point adds no length but is still reported. The second lap runs backwards: after
  // 75 frames it has come back by 15, to y = 35, and it reports no waypoints.
  Run(R"(
    Tweens.MoveAlong(card, {{10, 0}, {10, 0}, {10, 50}}, 1):SetEase(Linear):SetLoops(2, true)
        :OnWaypointChange(note("at")):OnStepComplete(note("lap")):OnComplete(note("done"))
  )");
  Step(30);
  Run("expect_at(10, 20); expect(take(), 'at1 at2')");
  Step(45);
  Run("expect_at(10, 35); expect(take(), 'at3 lap')");
  Step(46);
  Run("expect_at(0, 0); expect(take(), 'lap done')");
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurnAndAgainInEachLoop) {
  // With starts beside the part before it, and the next Then waits for the longer of the two. The
  // moves take 1 second, the wait 0.5 and the inner sequence 0.5, which makes 2.
  Run(R"(
    sequence = Tweens.Sequence()
        :ThenCall(note("first"))
        :Then(Tweens.MoveX(card, 30, 0.5):SetEase(Linear))
        :With(Tweens.MoveY(card, 60, 1):SetEase(Linear))
        :ThenWait(0.5)
        :Then(Tweens.Sequence():Then(Tweens.MoveX(card, 0, 0.5):SetEase(Linear)))
        :ThenCall(note("last"))
        :SetLoops(2):SetAutoKill(false)
    expect(sequence.duration, 2)
  )");
  Step(45);
  Run("expect_at(30, 45); expect(take(), 'first')");
  Step(60);
  Run("expect_at(15, 60)");
  // 130 frames are 10 into the second loop, where the moves start again from 0: x is 30 * 10/30
  // and y is 60 * 10/60.
  Step(25);
  Run("expect_at(10, 10); expect(take(), 'last first')");
  Step(120);
  Run("expect_at(0, 60); expect(take(), 'last'); sequence:Rewind(); expect_at(0, 0)");
}

TEST_F(TweenTest, RefusesWhatCouldNeverPlay) {
  // A sequence that is part of another can't be added again, filled or restarted alone, and adding
  // one to itself is refused too, so no cycle can arise. A part that never ends would keep the
  // next one from its turn.
  Run(R"(
    local outer, inner = Tweens.Sequence(), Tweens.Sequence()
    outer:Then(inner)
    expect_error("already in use", outer.Then, outer, outer)
    expect_error("already in use", outer.Then, outer, inner)
    expect_error("can no longer be filled", inner.Then, inner, outer)
    expect_error("part of a sequence", inner.Restart, inner)
    expect_error("never ends", outer.Then, outer, Tweens.MoveX(card, 1, 1):SetLoops(-1))
    expect_error("nested too deeply", function()
      for _ = 1, 100 do outer = Tweens.Sequence():Then(outer) end
    end)
    expect_error("finite", Tweens.MoveX, card, 0 / 0, 1)
    expect_error("needs an end", Tweens.MoveAlong, card, {}, 1)
  )");
}

TEST_F(TweenTest, NoDurationJumpsToTheEnd) {
  // Endless loops of no length must still finish within one frame. A NaN duration counts as 0 and
  // a negative delay as none.
  Run(R"(
    Tweens.MoveX(card, 5, 0):SetLoops(-1):OnComplete(note("x"))
    Tweens.MoveY(card, 7, 0 / 0):SetDelay(-1):OnComplete(note("y"))
    Tweens.Sequence():OnComplete(note("empty"))
  )");
  Step();
  Run("expect_at(5, 7); expect(take(), 'x y empty')");
}

TEST_F(TweenTest, DiesQuietlyWithItsTargetWhileItsSequenceGoesOn) {
  Run(R"(
    slide = watch(Tweens.MoveX(card, 10, 1)):OnUpdate(function()
      Engine.Object.DestroyImmediate(card.gameObject)
    end)
    Tweens.Sequence():Then(Tweens.MoveY(card, 10, 0.1)):ThenCall(note("after"))
    last_frame = watch(Tweens.MoveX(Engine.GameObject("Doomed").transform, 10, 0))
        :OnUpdate(function() Engine.Object.DestroyImmediate(Engine.GameObject.Find("Doomed")) end)
  )");
  Step(70);
  // When the target goes there is no Complete or Kill, even for a tween on its last frame. The
  // sequence loses its move but still makes its call.
  Run(R"(
    expect(take(), "Start Play Start Play after")
    expect({slide.isAlive, last_frame.isAlive}, {false, false})
  )");
}

TEST_F(TweenTest, CallbacksMayRestartKillOrFail) {
  // A Restart from OnComplete must win over the automatic kill, and a sequence killed by its own
  // call must not go on to the next. An error in a callback is logged, and its tween still reaches
  // its end.
  Run(R"(
    laps = 0
    slide = Tweens.MoveX(card, 10, 0):OnComplete(function()
      laps = laps + 1
      if laps < 3 then slide:Restart() end
    end)
    sequence = Tweens.Sequence():ThenCall(function() sequence:Kill() end):ThenCall(note("never"))
    Tweens.MoveY(card, 10, 0):OnStart(function() error("clumsy") end)
  )");
  Step(5);
  Run("expect({laps, slide.isAlive, take()}, {3, false, ''}); expect_at(10, 10)");
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("clumsy"));
}

TEST_F(TweenTest, ATemplateSetsOneUpThatCanBePausedAndRestarted) {
  SetGlobal("banner", Build(R"({"components": {"TweenAnimation": [
    {"property": "Scale", "to": [0, 0, 1], "isFrom": true, "duration": 0.5, "delay": 0.5,
     "curve": {"keys": [[0, 0], [1, 1]]}},
    {"to": [9, 0, 0], "autoPlay": false}]}})"));
  Step();
  Run(R"(
    grow = banner:GetComponent(Engine.TweenAnimation)
    grow.autoKill = false
    expect(banner.transform.localScale.x, 0)
  )");
  Step(70);
  Run("expect(banner.transform.localScale.x, 1); grow:Restart()");
  // Restart counts the delay again: 30 frames of waiting and 15 of 30 growing give a scale of 0.5,
  // which the pause then holds.
  Step(45);
  Run("grow:Pause()");
  Step(10);
  Run("expect_near(banner.transform.localScale.x, 0.5); expect(banner.transform.position.x, 0)");
}

}  // namespace
}  // namespace rivelane
