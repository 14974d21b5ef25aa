/*
 * Drives the start, restart and end of the program with small Lua scripts and checks what they see
 * and what is logged. Run executes a script in the current interpreter, Step advances frames, and
 * TakeLogged hands over the lines of one log type. Where a test ignores the result of TakeLogged,
 * it does so to drop earlier lines before the ones it checks.
 */
#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/scene/scene.h"
#include "host/app.h"
#include "host/lua.h"
#include "protocol/codec.h"
#include "protocol/messages.h"
#include "reflect/access.h"
#include "support/script_test.h"

namespace rivelane {
namespace {

using Boot = ScriptTest;

// The hook gets the path without its extension, and the dot in "table.v2" stays part of the name.
// For "lobby" it returns nothing, so the resource is used, whose leading UTF-8 byte order mark
// must not disturb the compiler. LoadFile passes on both results of a module, require only the
// first.
TEST_F(Boot, ModulesComeFromTheBundleHookFirstAndThenTheResources) {
  WriteResource("scripts/lobby.lua", "\xEF\xBB\xBFreturn 'built in'");
  WriteResource("scripts/table.v2.lua", "return 'built in'");
  WriteResource("downloaded.lua", "return 'downloaded', 2");
  Run(R"lua(
    function Assets_LoadFromBundles(path, type, word)
      expect({type, word}, {Engine.TextAsset, "Lua"})
      if path == "scripts/table.v2" then return Engine.Resources.Load("downloaded", type) end
    end
    expect(require "lobby", "built in")
    expect(require "table.v2", "downloaded")
    expect(Ostrand.Lua.LoadFile("table.v2"), {"downloaded", 2})
    expect(tablelength({1, 2, a = 1, b = 2, c = 3}), 5)
  )lua");
}

TEST_F(Boot, TheProtocolLibrarysOwnLinesAreWarningsOfOurLog) {
  Run("started = true");
  testing::internal::CaptureStderr();
  Protobuf::ChatReq chat;
  // The byte 0xFF cannot occur in UTF-8, so encoding this string field makes the library complain.
  chat.set_message("\xFF");
  Protobuf::Encode(chat);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::Not(testing::HasSubstr("[libprotobuf")));
  EXPECT_THAT(TakeLogged(LogType::Warning), Mention("protobuf error: String field"));
}

TEST_F(Boot, AModuleThatIsMissingOrOutsideIsLoggedAndNotFound) {
  WriteResource("secret.lua", "return 1");
  // LoadFile answers a missing module with nil while require raises. A hook that returns 5 instead
  // of an asset leaves its cast error in the log, and the script just hears "not found".
  Run(R"lua(
    expect_error("module '../secret' not found", require, "../secret")
    expect(Ostrand.Lua.LoadFile("nothing"), nil)
    function Assets_LoadFromBundles() return 5 end
    expect_error("not found", require, "main")
  )lua");
  EXPECT_THAT(TakeLogged(LogType::Error),
              Mention("../secret : ", "nothing : ", "main : InvalidCastError"));
}

TEST_F(Boot, CallsGiveNothingOneValueOrAList) {
  Run(R"lua(
    X = { Echo = function(...) return ... end, Fail = function() error("on purpose") end }
  )lua");
  // No result becomes nil, one stays itself and several become a list. A name that leads to no
  // function also gives nil, even when the tables before it are missing.
  EXPECT_TRUE(Lua::Call("X.Echo").IsNil());
  EXPECT_EQ(Lua::Call("X.Echo", "one").As<std::string>(), "one");
  EXPECT_THAT(Lua::Call("X.Echo", 1, 2).As<std::vector<int>>(), testing::ElementsAre(1, 2));
  EXPECT_TRUE(Lua::Call("X.Missing").IsNil());
  EXPECT_TRUE(Lua::Call("Missing.Deeper.Still").IsNil());
  EXPECT_THAT(TakeLogged(LogType::Error), Mention());

  EXPECT_TRUE(Lua::Call("X.Fail").IsNil());
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("on purpose\nstack traceback:"));
}

TEST_F(Boot, AClosedHostRefusesCallsAndRunsNoBytecode) {
  // string.dump yields a precompiled chunk, which LoadString refuses although the interpreter is
  // still open.
  Run("expect(Ostrand.Lua.LoadString(string.dump(function() return 1 end)), nil)");
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("attempt to load a binary chunk"));
  TakeLogged(LogType::Log);

  // After this, each call only logs its own name and argument. Nothing may reach the interpreter,
  // which is gone.
  Lua::Close();
  Lua::Call("Net.OnBinary");
  Lua::GetFunction("F");
  Lua::DoString("x = 1");
  EXPECT_THAT(TakeLogged(LogType::Log),
              Mention("[Lua.Call , IsInitialize is false. : ]Net.OnBinary",
                      "[Lua.GetFunction , IsInitialize is false. : ]F",
                      "[Lua.DoString, IsInitialize is false. : ]x = 1"));
}

TEST_F(Boot, LoggingThatItselfPrintsOrFailsDoesNotRecurse) {
  Step();
  TakeLogged(LogType::Log);
  // The print inside Log must not call Log again. So "a" and 1 are joined to "a\t1", wrapped once,
  // and logged as a single line. An error raised by LogError becomes a warning, not another error
  // that would call LogError anew.
  Run(R"lua(
    function Log(line) print("<" .. line .. ">") end
    function LogError(text) error("worse") end
    print("a", 1)
    Ostrand.Lua.LoadString("error('bad')")
  )lua");
  EXPECT_THAT(TakeLogged(LogType::Log), testing::ElementsAre("<a\t1>"));
  EXPECT_THAT(TakeLogged(LogType::Warning), Mention("worse"));
}

TEST_F(Boot, ABootScriptThatDoesNotCompileSaysWhere) {
  WriteResource("scripts/main.lua", "\nfunction LogError(");
  Step();
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("scripts/main:2:"));
}

TEST_F(Boot, EventsReachTheScriptsOnceTheyAreBound) {
  Run(R"lua(
    seen = {}
    local function note(name) return function(x) seen[#seen + 1] = name .. " " .. tostring(x) end end
    App = { OnTouch = note "touch", OnBackButton = note "back", OnApplicationPause = note "pause" }
    Net = { OnBinary = note "frame" }
  )lua");
  // The key is injected before the touch, yet the scripts hear of the touch first.
  const auto happen = [this] {
    Input::Inject({InputEvent::Kind::BackKey});
    Input::Inject({InputEvent::Kind::PointerDown});
    Step(2);
    App::OnBinary(ToBytes("abc"));
  };

  // Of the three calls only the second counts, as it falls between OnLuaInitialized and Close. The
  // list at the end therefore holds one set of events.
  happen();
  Run("Ostrand.App.OnLuaInitialized()");
  happen();
  Application::SetPaused(true);
  Application::SetPaused(false);
  Run("Ostrand.App.Close()");
  happen();
  Run(R"lua(expect(seen, {"touch nil", "back nil", "frame abc", "pause true", "pause false"}))lua");
}

TEST_F(Boot, LoadingMainAgainBootsAnewOnTheSameHostObject) {
  // The scene is loaded from within a routine that would never end by itself, so the old
  // interpreter is closed while it still has work. The function returned here deliberately
  // outlives it.
  const Value old_function = Run(R"lua(
    marker = true
    Engine.GameObject("Leftover")
    Ostrand.App.Self:StartCoroutine(function()
      Engine.Scene.Load("Main")
      while true do coroutine.yield() end
    end)
    return function() error("the old interpreter ran") end
  )lua");
  const Ref<App> host = App::Self();
  Step(3);

  EXPECT_THAT(Scene::FindComponents<App>(), testing::ElementsAre(host));
  EXPECT_FALSE(Scene::Find("Leftover"));
  // A handle to the old interpreter turns inert: calling it gives nil, and storing it as a global
  // of the new interpreter stores nil.
  EXPECT_TRUE(old_function.Call().IsNil());
  SetGlobal("stale", old_function);
  Run("expect(marker, nil) expect(stale, nil)");
}

TEST_F(Boot, AScriptSurvivesRestartingTheInterpreterThatRunsIt) {
  // Adding another App starts a new interpreter, but the script that asked for it runs on to its
  // end in the old one and still sees its marker. A routine it starts from there must not run.
  Run(R"lua(
    marker = true
    Engine.GameObject():AddComponent(Ostrand.App)
    expect(marker, true)
    Ostrand.App.StartCoroutine(function() error("a closed interpreter starts nothing") end)
  )lua");
  Step();
  Run("expect(marker, nil)");
}

}  // namespace
}  // namespace rivelane
