/*
 * Starts coroutines from Lua and from C++, advances the game with Step, and checks in which frame
 * each one goes on, ends or fails. The small routines at the top are handed to scripts through
 * SetGlobal, and a script waits for one by yielding it. The Lua tests gather their notes in
 * `seen`, while failures that no script catches are looked for in the log.
 */
#include "base/errors.h"
#include "base/scope_exit.h"
#include "engine/routines/coroutine.h"
#include "engine/scene/scene.h"
#include "foundation/routines/coroutine_ex.h"
#include "host/app.h"
#include "host/script_coroutines.h"
#include "support/script_test.h"

namespace rivelane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Runner final : public Behaviour {
 public:
  // Never ends by itself and counts only when resumed, so its first run leaves `steps` at 0. It
  // reaches `steps` through `this`, so it must not be resumed once the component is gone.
  Routine CountForever() {
    for (;; ++steps) co_yield kNextFrame;
  }
  int steps = 0;
};

Routine Frames(int count) {
  for (int frame = 0; frame < count; ++frame) co_yield kNextFrame;
}

Routine AnswerAfter(int frames, std::string answer) {
  co_yield Frames(frames);
  // A waiting script gets these as two separate results, which table.concat joins to "body2".
  const ScriptCoroutines::YieldBreak result({answer, 2});
  co_yield result;
  ADD_FAILURE() << "nothing is asked for after the answer";
}

// With 0 frames it throws in the very frame in which it starts.
Routine FailAfter(int frames) {
  co_yield Frames(frames);
  throw TimeoutError("too late");
}

Routine Nested(Routine inner) { co_yield inner; }

Routine Holding(Shared<bool> held) {
  *held = true;
  // The wait outlasts the test, so `held` turns false only when the coroutine's frame is
  // destroyed.
  const ScopeExit release([&held] { *held = false; });
  co_yield WaitForSeconds(100);
}

// `note` records "<what>@<frames since the start>".
class Routines : public ScriptTest {
 protected:
  Routines() {
    Run(R"lua(
      host, seen, yield = Ostrand.App.Self, {}, coroutine.yield
      local first = Engine.Time.frameCount
      function note(what) seen[#seen + 1] = what .. "@" .. Engine.Time.frameCount - first end
    )lua");
  }
};

// A routine runs up to its first wait inside StartCoroutine, hence "at once@0". At half time scale
// the scaled 0.1 s takes 12 frames where the real one takes 6, and "handle" follows in the frame
// in which "scaled" ends.
TEST_F(Routines, EachKindOfWaitEndsInItsFrameInTheOrderOfStarting) {
  Run(R"lua(
    Engine.Time.timeScale = 0.5
    local function after(name, wait)
      return host:StartCoroutine(function() yield(wait) note(name) end)
    end
    after("drawn", Engine.WaitForEndOfFrame())
    local scaled = after("scaled", Engine.WaitForSeconds(0.1))
    after("handle", scaled)
    after("real", Engine.WaitForSecondsRealtime(0.1))
    after("nil")
    after("other", {})
    Ostrand.App.StartCoroutine(function() note("at once") end)
  )lua");
  Step(20);
  Run(R"lua(expect(seen, {"at once@0", "nil@1", "other@1", "drawn@1", "real@6", "scaled@12", "handle@12"}))lua");
}

// The answer stays for the next plain yield, which returns "body" and 2 again a frame later. A
// host routine that gives no answer clears it, so the last count is 0.
TEST_F(Routines, AHostRoutineHandsItsValuesToTheScriptThatWaits) {
  SetGlobal("answer", AnswerAfter(2, "body"));
  SetGlobal("silent", Frames(1));
  Run(R"lua(
    host:StartCoroutine(function()
      note(table.concat({yield(answer)}))
      note(table.concat({yield()}))
      note(select("#", yield(silent)))
    end)
  )lua");
  Step(5);
  Run(R"lua(expect(seen, {"body2@2", "body2@3", "0@4"}))lua");
}

// pcall around the yield catches the failure, even through a nested routine. Uncaught, it ends the
// script's routine and is logged with the Lua traceback, while a host routine started directly
// logs an exception.
TEST_F(Routines, AFailingHostRoutineRaisesItsErrorAtTheScriptsYield) {
  SetGlobal("failing", FailAfter(1));
  SetGlobal("nested", Nested(FailAfter(2)));
  SetGlobal("uncaught", FailAfter(0));
  SetGlobal("direct", FailAfter(0));
  SetGlobal("answer", AnswerAfter(0, "body"));
  SetGlobal("instant", FailAfter(0));
  Run(R"lua(
    host:StartCoroutine(function()
      local ok, failure = pcall(yield, failing)
      note(tostring(ok) .. " " .. failure)
      ok, failure = pcall(yield, nested)
      note(tostring(ok) .. " " .. failure)
      note(table.concat({yield(Ostrand.App.Self:WaitAll({}))}) .. "goes on")
      -- A failure leaves no carried values behind for a plain yield.
      note(table.concat({yield(answer)}))
      pcall(yield, instant)
      note(select("#", yield()) .. " carried")
    end)
    host:StartCoroutine(function() local function waits() yield(uncaught) end waits() note("too far") end)
    Ostrand.App.StartCoroutine(direct)
  )lua");
  Step(5);
  Run(R"lua(expect(seen, {"false TimeoutError: too late@1", "false TimeoutError: too late@3", "goes on@3", "body2@3", "0 carried@4"}))lua");
  EXPECT_THAT(TakeLogged(LogType::Error),
              ElementsAre(AllOf(HasSubstr(": TimeoutError: too late\nstack traceback:"),
                                HasSubstr("in local 'waits'"))));
  EXPECT_THAT(TakeLogged(LogType::Exception), Mention("too late"));
}

// Stopping does not cut short the step that is running: the note after `act` is still made, and
// the next yield is the last. StopAllCoroutine also reaches the routine that was due later in the
// same frame.
TEST_F(Routines, OneMayStopItselfOrAllOrDestroyItsOwner) {
  SetGlobal("runner", Ref<Behaviour>(GameObject::Create("runner").AddComponent<Runner>()));
  Run(R"lua(
    local function start(owner, name, act)
      return owner:StartCoroutine(function()
        yield() act() note(name) yield() note("too far")
      end)
    end
    local self
    self = start(host, "self", function() Ostrand.App.StopCoroutine(self) end)
    start(runner, "owner", function() Engine.Object.DestroyImmediate(runner.gameObject) end)
    start(host, "failed", function() error("on purpose") end)
    start(host, "all", Ostrand.App.StopAllCoroutine)
    start(host, "stopped before its turn", print)
  )lua");
  Step(3);
  Run(R"lua(expect(seen, {"self@1", "owner@1", "all@1"}))lua");
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("on purpose"));
}

TEST_F(Routines, DeactivationStopsThemAndRunsTheirDestructorsThoughAScriptHoldsThem) {
  const Ref<Runner> runner = GameObject::Create("runner").AddComponent<Runner>();
  const auto held = MakeShared<bool>();
  SetGlobal("runner", Ref<Behaviour>(runner));
  SetGlobal("holding", Holding(held));
  // Disabling the component does not stop its routines; only deactivating the object, below, does.
  Run("runner:StartCoroutine(function() yield(holding) end) runner.enabled = false");
  Step();
  EXPECT_TRUE(*held);

  runner->GetGameObject().SetActive(false);
  EXPECT_FALSE(*held);
  EXPECT_FALSE(runner->StartCoroutine(Frames(1)));
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("inactive object \"runner\""));
}

// App runs this routine, yet it ends with the component whose method it is.
TEST_F(Routines, AComponentsMethodEndsWithItWhereverItRuns) {
  const Ref<Runner> runner = GameObject::Create("runner").AddComponent<Runner>();
  const Shared<Coroutine> counting = App::StartCoroutine(runner->CountForever());
  Step(2);
  EXPECT_EQ(runner->steps, 2);

  Scene::Destroy(runner);
  Step(2);
  EXPECT_FALSE(counting->IsRunning());
}

// Neither callback runs. The failed chain reports its end and throws the kept error from Current,
// while the stopped one still answers true to MoveNext, as if unfinished.
TEST_F(Routines, AChainedOneKeepsItsFailureAndAStoppedOneNeverCompletes) {
  bool called_back = false;
  const auto call_back = [&] { called_back = true; };
  const auto failing = CoroutineExHelper::Start(CoroutineExHelper::Wait(FailAfter(2), call_back));
  const auto stopped = CoroutineExHelper::Start(CoroutineExHelper::Wait(Frames(1), call_back));
  stopped->Stop();
  Step();
  EXPECT_TRUE(failing->MoveNext());

  Step();
  EXPECT_FALSE(failing->MoveNext());
  EXPECT_THROW(failing->Current(), TimeoutError);
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("too late"));
  EXPECT_TRUE(stopped->MoveNext());
  EXPECT_FALSE(called_back);
}

TEST_F(Routines, AChainedOneThatStopsItselfTakesNoFurtherStep) {
  Shared<CoroutineEx> chain;
  // `chain` is captured by reference because it is assigned only on the next line. Frames(1)
  // delays the callback until a later frame, when it is set.
  const Routine stopping = CoroutineExHelper::Wait(Frames(1), [&] { chain->Stop(); });
  chain = CoroutineExHelper::Start(CoroutineExHelper::Wait(stopping, [] { ADD_FAILURE(); }));
  Step(2);
  EXPECT_TRUE(chain->MoveNext());
}

// An empty or nil list ends at once. Otherwise the waiter goes on one frame after the longest,
// here 5 + 1, and the failure goes to the log instead of being raised at the yield.
TEST_F(Routines, WaitAllOutlastsTheLongestAndCountsAFailureAsAnEnd) {
  SetGlobal("short", Frames(3));
  SetGlobal("long", Frames(5));
  SetGlobal("failing", FailAfter(1));
  Run(R"lua(
    host:StartCoroutine(function()
      yield(host:WaitAll({}))
      yield(host:WaitAll(nil))
      note("none")
      yield(host:WaitAll({short, long, failing, function() yield() end}))
      note("all")
    end)
  )lua");
  Step(10);
  Run(R"lua(expect(seen, {"none@0", "all@6"}))lua");
  EXPECT_THAT(TakeLogged(LogType::Exception), Mention("too late"));
}

// Starting a routine runs it at once, so each WaitAll starts the next inside the last and the
// stack runs out before any frame passes.
TEST_F(Routines, OneThatStartsItselfWithoutEndIsAnError) {
  Run(R"lua(
    local function again() yield(host:WaitAll({again})) end
    host:StartCoroutine(again)
  )lua");
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("stack overflow"));
  // If it struck while the list was read, the innermost WaitAll was left without its routine.
  EXPECT_THAT(TakeLogged(LogType::Exception), testing::Each(testing::HasSubstr("is missing")));
}

// The resume from outside finishes the thread behind the scheduler's back, and the next Step has
// to notice that.
TEST_F(Routines, OneThatTheScriptItselfResumesToItsEndHasEnded) {
  Run(R"lua(
    local thread
    running = host:StartCoroutine(function() thread = coroutine.running() yield() end)
    coroutine.resume(thread)
  )lua");
  Step();
  Run("expect(running.isRunning, false)");
}

}  // namespace
}  // namespace rivelane
