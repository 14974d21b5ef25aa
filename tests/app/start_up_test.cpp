/*
 * Plays the start of the game frame by frame, from the intro to the scripts' restart. One test
 * runs a whole boot script against a local server that at first has nothing to serve; the others
 * run single parts of the start under the localization fixture. Script and C++ take turns: the
 * script acts while frames are stepped, and the test then looks at the scene, the log and the
 * server's requests.
 */
#include "app/start_up/start_up.h"

#include <fmt/format.h>

#include "engine/canvas/canvas_group.h"
#include "engine/core/player_prefs.h"
#include "engine/scene/scene.h"
#include "foundation/messenger.h"
#include "support/gzipped.h"
#include "support/loopback_server.h"
#include "support/pictures.h"
#include "ui/localization/localize_manager.h"
#include "ui/localized_test.h"

namespace rivelane {
namespace {

bool IsShown(std::string_view path) { return static_cast<bool>(Scene::Find(path)); }

// The globals ready and restart are the handshake with the test: the script sets the first once
// the configuration is there, then waits for the second. Datas_GetText answers with the language
// and the key, so a text on screen shows both.
constexpr std::string_view kBootScript = R"(
  function Log(message) Engine.Log.Info(message) end
  function LogError(message) Engine.Log.Error(message) end
  function Datas_GetText(key, language) return language .. ":" .. key end
  Config = {Load = function(text) return {Common = {StartUp = text}} end}

  Popups.Initialize()
  Ostrand.StartUp.CreateIntroScene()
  Ostrand.App.StartCoroutine(function()
    coroutine.yield(Ostrand.StartUp.ConfigDownload())
    ready = true
    repeat coroutine.yield() until restart
    Ostrand.Platform.Restart()
  end)
)";

class FirstBootTest : public ScriptTest {
 protected:
  LoopbackServer server_;
};

TEST_F(FirstBootTest, GoesFromTheIntroThroughFailedDownloadsAndEveryLanguageToARestart) {
  WriteResource("scripts/main.lua", kBootScript);
  UseSettings(fmt::format(R"({{"config_host": "{}"}})", server_.Url()));
  ASSERT_TRUE(StepUntil("Popups.Count() == 1"));
  EXPECT_TRUE(IsShown("MainCanvas/Intro"));
  // With nothing served, five requests fail and leave one error each before the popup opens.
  EXPECT_EQ(server_.Requests().size(), 5);
  EXPECT_EQ(TakeLogged(LogType::Error).size(), 5);

  Step();
  const auto message = Scene::Find("ContentSizeFitter/Text_Message")->GetComponent<Text>();
  // The open popup must follow each change of language. The last one chosen stays current for the
  // check after the restart.
  for (const Language language : VQM::SupportLanguage) {
    Run("return Ostrand.LocalizeManager.SelectLanguage").Call(language);
    EXPECT_EQ(message->GetText(), fmt::format("{}:60", static_cast<int>(language)));
  }

  // The body of the first file picks the second: "live" leads to startup_live. Both are served
  // before the click, because closing the popup starts the next try.
  server_.Serve("/Rivelane2.0_ConfigFiles/Config_3110.json", {.body = "live"});
  server_.Serve("/Rivelane2.0_ConfigFiles/startup_live.vqm",
                {.body = Gzipped("return {ServerType = 'Live'}")});
  pointer_.Click(Scene::Find("ContentSizeFitter/Button_Close"));
  ASSERT_TRUE(StepUntil("ready"));
  Run("expect({Ostrand.Config.ServerType, Popups.Count()}, {'Live', 0})");

  // Held across the restart, to see the old intro destroyed and not merely covered by a new one.
  const Ref<GameObject> first_intro = StartUp::IntroGo;
  Run("restart = true");
  Step(2);
  EXPECT_FALSE(first_intro);
  // The restart gives the scripts fresh globals, so ready has to be set anew as well.
  Run("expect(restart, nil)");
  ASSERT_TRUE(StepUntil("ready"));
  EXPECT_TRUE(IsShown("MainCanvas/Intro"));
  // Five failed requests, two that succeeded after the popup, and two more after the restart.
  EXPECT_EQ(server_.Requests().size(), 9);
  Run("expect(Ostrand.LocalizeManager.CurrentLanguage, Language.Finnish)");
}

using StartUpTest = LocalizedTest;

// ClickedBtn is set beforehand to show that creating the intro resets it. Sibling index 0 puts the
// intro behind the rest of the canvas.
TEST_F(StartUpTest, TheIntroFadesInBehindEverythingElse) {
  Run(R"(
    local StartUp = Ostrand.StartUp
    StartUp.ClickedBtn = true
    StartUp.CreateIntroScene()
    expect({StartUp.IntroGo:GetSiblingIndex(), StartUp.ClickedBtn}, {0, false})
    expect(shown(StartUp.IntroGo, "Title_Intro/BG/Bottom/Text_Version"), "Ver. 3.13.2")
  )");
  EXPECT_TRUE(IsShown("poker/poker_ENG(Clone)") && IsShown("Intro_title_sub"));
  for (const char* hidden : {"Group_Button", "Slider_Loading", "Fx_Snow", "acc"}) {
    EXPECT_FALSE(IsShown(hidden)) << hidden;
  }

  // The cover is still opaque after the first step and half gone ten steps later, so the fade
  // takes about twenty.
  const auto cover = Scene::Find("Intro/Dimm")->GetComponent<CanvasGroup>();
  Step();
  EXPECT_EQ(cover->alpha, 1);
  Step(10);
  EXPECT_NEAR(cover->alpha, 0.5, 0.01);
  Step(11);
  EXPECT_EQ(cover->alpha, 0);
}

TEST_F(StartUpTest, TheIntroIsDressedForTheLanguageAndForChristmas) {
  // Set before the intro is created, which is when the decorations are chosen.
  PlayerPrefs::SetInt("IsChristmas", 1);
  Run(R"(
    speak("ChineseTraditional")
    local StartUp = Ostrand.StartUp
    StartUp.CreateIntroScene()
    StartUp.GroupButtonRootGo:SetActive(true)
    StartUp.LoadingSlider = StartUp.IntroGo:Get("Title_Intro/BG/Bottom/Slider_Loading", Engine.Slider)
    StartUp.LoadingSlider:SetActive(true)
    StartUp.LoadingSlider.value = 0.6
    StartUp.SocketLoginRes = {RoomIdList = {7}}
    expect(StartUp.SocketLoginRes.RoomIdList, {7})
  )");
  StepSeconds(0.5);
  Screenshot("intro_christmas");
  EXPECT_TRUE(IsShown("poker/poker_CNT(Clone)") && IsShown("Fx_Snow") && IsShown("acc"));
  EXPECT_FALSE(IsShown("Intro_title_sub"));
}

// Without the bundle the texts are refreshed anyway, between 9.9 and 10.1 seconds. In the second
// round the bundle arrives during the wait and ends it within two frames.
TEST_F(StartUpTest, WaitsTenSecondsAtMostForTheFontBundle) {
  Run("speak('Thai')");
  int refreshes = 0;
  Messenger::Global().Receive<LocalizeManager::ChangedLanguageEvent>(
      [&](const auto&) { ++refreshes; });
  const char* const wait =
      "Ostrand.App.StartCoroutine(Ostrand.StartUp.WaitForLoadedLocalization())";

  Run(wait);
  StepSeconds(9.9);
  EXPECT_EQ(refreshes, 0);
  // Clears earlier lines, so that the one checked below was logged as the wait ran out.
  TakeLogged(LogType::Log);
  StepSeconds(0.2);
  EXPECT_EQ(refreshes, 1);
  EXPECT_THAT(TakeLogged(LogType::Log), Mention("localization/thai/font????????"));

  Run(wait);
  AddBundle("localization/thai/font", {{"Thai.json", "{}"}});
  Step(2);
  EXPECT_EQ(refreshes, 2);
}

// In 20240301 the year is 2024 and the month 03, and the text's "{1} {0}" puts the month first. A
// number too short to hold both is refused.
TEST_F(StartUpTest, ASeasonIsNamedByItsYearAndMonth) {
  Run(R"(
    texts[Language.English] = {[51200] = "{1} {0}", [52802] = "March"}
    expect(Ostrand.Lua.GetSeasonString(Long(20240301)), "March 2024")
    expect_error("has no month", Ostrand.Lua.GetSeasonString, 20243)
  )");
}

}  // namespace
}  // namespace rivelane
