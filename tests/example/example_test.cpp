/*
 * Plays the example client against the test's own server, from a first visit to a purchase and the
 * hall of fame. HurryUntil() carries the rest: it steps the engine with game time running fast and
 * tries a condition each frame. The other helpers give it what to wait for and what to do
 * meanwhile, and pass on its false when a minute of real time has run out.
 */
#include "example/example_test.h"

#include <thread>

#include "engine/canvas/image.h"
#include "engine/pictures/texture.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "host/network/socket.h"
#include "platform/platform_util.h"
#include "support/pictures.h"
#include "ui/lists/lua_infinity_scroll.h"

namespace rivelane {

using namespace std::chrono_literals;
using Autoplayer::Sees;

ExampleTest::ExampleTest() {
  // The call finds std::filesystem's copy through the types of its arguments.
  copy(example_ / "client", folder_.Path() / "resources", std::filesystem::copy_options::recursive);
  UseSettings(fmt::format(R"({{"config_host": "{}"}})", server_.Url()));
}

// `done` is asked once before each step, and ahead of `act`. Callers rely on that: Click() does
// its clicking in it, and EnduranceTest::PlayFor() counts frames in it, so that 3 gives three
// steps and 0 none.
bool ExampleTest::HurryUntil(const std::function<bool()>& done, const std::function<void()>& act) {
  const auto patience = std::chrono::steady_clock::now() + 1min;
  for (Engine& engine = GetEngine(); !done(); engine.Step()) {
    if (std::chrono::steady_clock::now() > patience) return false;
    act();
    // An attempt to connect is limited in game time, which must not outrun the server's thread.
    if (Socket::IsOpen() || !Socket::GetSocket()) clock_.Advance(250ms);
    std::this_thread::yield();
  }
  return true;
}

bool ExampleTest::HurryUntilSeen(std::string_view path) {
  return HurryUntil([&] { return Sees(path); });
}

bool ExampleTest::Click(std::string_view path) {
  // Tries again each frame until the click succeeds. The step after it lets the click take effect
  // before the caller looks.
  const bool clicked = HurryUntil([&] { return Autoplayer::Click(path); });
  Step();
  return clicked;
}

bool ExampleTest::GoToLobby() {
  // Whether a click lands is ignored, since the next frame tries again. If the first room is
  // already in sight, nothing is clicked.
  return HurryUntil([] { return Sees(Autoplayer::kFirstRoom); }, [] { Autoplayer::Click(kLeave); });
}

bool ExampleTest::PlayUntilSeen(std::string_view path) {
  // The look comes before PlayOn in each frame, so PlayOn has not yet acted on what was waited
  // for: a test that waits for kCall can still fold.
  return HurryUntil([&] { return Sees(path); }, Autoplayer::PlayOn);
}

void ExampleTest::Restart() {
  PlatformUtil::RestartApp();
  Step();
}

namespace {

using testing::Contains;
using testing::IsSupersetOf;

std::string TextAt(std::string_view path) {
  const Ref<GameObject> label = Scene::Find(path);
  // A missing object gives an empty text, so a condition may poll this before the label exists.
  return label ? label->GetComponent<Text>()->GetText() : "";
}

TEST_F(ExampleTest, AFirstVisitEndsInAShowdownAndTheNextUsesTheStoredKeys) {
  ASSERT_TRUE(PlayUntilSeen(Autoplayer::kResult));
  EXPECT_THAT(TakeLogged(LogType::Log),
              IsSupersetOf({"Web server: logged in with a new account",
                            "Hole cards: Ah Kh, 67% to win", "Showdown: Guest takes $23,000"}));
  EXPECT_EQ(TextAt("Table/Result/Title"), "You win");
  // The lit cards are the five of the winning flush in hearts. They are sorted, digits before
  // capitals, so that their order in the tree does not matter.
  Run(R"(
    local lit = {}
    for _, card in ipairs(Engine.GameObject.Find("Table"):GetComponentsInChildren(UICard)) do
      assert(not card.isBack)
      if card:FindObject("Highlight/Highlight01").activeSelf then lit[#lit + 1] = card.CardStr end
    end
    table.sort(lit)
    expect(lit, {"2h", "9h", "Ah", "Kh", "Qh"}))");

  ASSERT_TRUE(GoToLobby());
  EXPECT_EQ(TextAt("Lobby/Player/Money"), "$266,000");
  Restart();
  ASSERT_TRUE(GoToLobby());
  EXPECT_THAT(TakeLogged(LogType::Log), Contains("Web server: logged in with the stored keys"));
}

TEST_F(ExampleTest, TheOthersPlayOnAfterAFold) {
  ASSERT_TRUE(PlayUntilSeen(Autoplayer::kCall));
  ASSERT_TRUE(Click("Table/Actions/Fold"));
  // Waits without PlayOn from here on: the others must finish the hand and reach the next one with
  // no help from the player.
  ASSERT_TRUE(HurryUntilSeen(Autoplayer::kResult));
  EXPECT_EQ(TextAt("Table/Result/Title"), "Chen wins");
  ASSERT_TRUE(HurryUntilSeen(Autoplayer::kCall));
}

TEST_F(ExampleTest, TheBackKeyAsksBeforeItQuits) {
  ASSERT_TRUE(GoToLobby());
  // The first press opens the question, the second closes it, and the third opens it again for the
  // click below.
  for (const bool is_asking : {true, false, true}) {
    Input::Inject({InputEvent::Kind::BackKey});
    Step();
    EXPECT_EQ(Sees("Button_Ok"), is_asking);
  }
  EXPECT_FALSE(Application::IsQuitting());
  ASSERT_TRUE(Click("Button_Ok"));
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(ExampleTest, TheLobbyScrollsExplainsSellsAndTranslates) {
  ASSERT_TRUE(GoToLobby());
  constexpr std::string_view kLastRoom = "Lobby/Rooms/Content/Cell 12/Room/Name";
  EXPECT_FALSE(Sees(kLastRoom));
  pointer_.Drag(Scene::Find("Lobby/Rooms/Content/Cell 5/Room"), {0, 800});
  EXPECT_EQ(TextAt(kLastRoom), "High Tide");

  ASSERT_TRUE(Click(kBuy));
  // The money need not have arrived one frame after the click, hence the wait.
  EXPECT_TRUE(HurryUntil([] { return TextAt("Lobby/Player/Money") == "$350,000"; }));

  ASSERT_TRUE(Click("Lobby/Languages/ChineseSimplified"));
  EXPECT_EQ(TextAt("Lobby/Heading"), "牌桌");
  ASSERT_TRUE(Click("Lobby/Help"));
  EXPECT_EQ(TextAt("Text_Description"), "两个金额分别是小盲注和大盲注。");
}

// The screen's width and height.
class ExampleOnScreenTest : public ExampleTest,
                            public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  ExampleOnScreenTest() {
    screen_.width = GetParam().first;
    screen_.height = GetParam().second;
  }
};

// A minute of slow drags, which land the view's ends on the cells' edges now and then. It ends
// in the middle of the list.
TEST_P(ExampleOnScreenTest, TheRoomListKeepsNoMoreCellsThanItsViewNeedsThroughSlowDrags) {
  ASSERT_TRUE(GoToLobby());
  const Ref<LuaInfinityScroll> list = Scene::Find("Lobby/Rooms")->GetComponent<LuaInfinityScroll>();
  const float pitch = list->defaultCellSize + list->spacing;
  // The most cells that can touch the view at once: a cell does so while its start lies within a
  // span of the view's height plus one cell. With a view of 1000, cells of 90 and a spacing of 10,
  // that is 1090 / 100, rounded up to 11.
  const auto needed = static_cast<int>(
      std::ceil((list->GetTransform().GetRect().height + list->defaultCellSize) / pitch));
  const Transform& content = *list->GetScrollRect()->content;
  int most = 0;
  // The drags alternate in direction and their number is odd, so one of 170 * 3 = 510 is left over
  // at the end.
  for (int drag = 0; drag < 21; ++drag) {
    constexpr int kFrames = 170;
    constexpr int kRestingFrames = 12;
    pointer_.BeginDrag(list, {0, 1});
    for (int frame = 0; frame < kFrames; ++frame) {
      pointer_.MoveBy({0, drag % 2 == 0 ? 3.0F : -3.0F});
      // Looked at after each move, as a surplus cell may be gone again by the end of the drag.
      most = std::max(most, content.GetChildCount());
    }
    // At rest, so that it glides no further.
    pointer_.MoveBy({0, 0}, kRestingFrames);
    pointer_.Release();
  }
  EXPECT_LE(most, needed);
  Screenshot(fmt::format("lobby_after_slow_drags_{}x{}", GetParam().first, GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, ExampleOnScreenTest,
                         testing::Values(std::pair(720, 1280), std::pair(1080, 1920)));

TEST_F(ExampleTest, TheHallOfFameShowsASeasonWithPhotosFromTheServer) {
  ASSERT_TRUE(GoToLobby());
  ASSERT_TRUE(Click("Lobby/HallOfFame"));
  ASSERT_TRUE(HurryUntilSeen("Season_Unit(Clone)/Button"));
  StepSeconds(1);
  Screenshot("example_hall_of_fame_seasons");
  ASSERT_TRUE(Click("Season_Unit(Clone)/Button"));
  ASSERT_TRUE(HurryUntilSeen("Text_username_roller"));
  EXPECT_EQ(TextAt("Header/Text_Season"), "March 2025");

  constexpr int kPhotoSize = 192;  // Which the placeholder is not.
  const auto photo = Scene::Find("UnitFace - anchor")->GetComponentInChildren<RawImage>();
  const auto own = Scene::Find("Lobby/Player/Profile")->GetComponentInChildren<RawImage>();
  // `texture` is read anew on each try, because the photo takes the placeholder's place only once
  // it has loaded.
  EXPECT_TRUE(HurryUntil([&] {
    return photo->texture->Width() == kPhotoSize && own->texture->Width() == kPhotoSize;
  }));

  ASSERT_TRUE(Click("Popup_TopPlayer_HOF(Clone)/Button_Close"));
  // The game must still be playable once the popup is closed.
  EXPECT_TRUE(PlayUntilSeen(Autoplayer::kCall));
}

}  // namespace
}  // namespace rivelane
