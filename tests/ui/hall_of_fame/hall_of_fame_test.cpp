/*
 * Opens the hall of fame popup through its Lua entry point and follows the data from a local HTTP
 * server to the rows on the screen. The fixture's script defines the functions that fetch the
 * answers and lend the trophies. Answers that can be read are kept in PlayerPrefs, so whether a
 * request reaches the server depends on what was opened before. The tests therefore serve an
 * answer first, then open the popup, choose a season and let the slides finish before they read
 * the rows. Several of them count requests or lent trophies to show that nothing is fetched twice
 * or lost.
 */
#include <future>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/json.h"
#include "engine/canvas/image.h"
#include "engine/core/player_prefs.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "foundation/scene/go_helper.h"
#include "support/loopback_server.h"
#include "support/pictures.h"
#include "support/script_test.h"
#include "ui/hall_of_fame/previous_top_players_view.h"
#include "ui/hall_of_fame/top_player_hof_popup.h"
#include "ui/hall_of_fame/top_player_hof_scroll_view.h"
#include "ui/popups/popup.h"
#include "ui/profile/profile.h"

namespace rivelane {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

// The number in front is the one that Open passes to TopPlayerHOFPopupOpen.
constexpr const char* kSeasonsKey = "202503_CachedData_PreviousTopPlayers";

// The score feeds both fields: 1200 shows as $1,200,000 where a row gives earnings and as 1200 pts
// where it gives points. The face follows from the type and channel, so Player(13, 0, ...) has 1 +
// 13 % 6 = 2, "[Face=002]".
Json Player(int game_type, int channel, const std::string& name, std::int64_t score = 1200) {
  return {{"season_id", 202412},
          {"game_type", game_type},
          {"channel_id", channel},
          {"nickname", name},
          {"photo_url", fmt::format("[Face={:03}]", 1 + (game_type + channel) % 6)},
          {"earning", score * 1000},
          {"point", score},
          {"symbol_id", channel},
          {"symbol_count", 4}};
}

Json Season(int id, const std::vector<int>& titles = {10, 11, 12, 13}) {
  // Created as an array so that a season without titles still has [] and not null, which the popup
  // refuses.
  Json champions = Json::array();
  for (const int title : titles) champions.push_back(Player(title, id % 6, "Champion"));
  return {{"season_id", id}, {"hall_of_fame_list", champions}};
}

// An empty vector becomes [], a valid answer without seasons.
std::string SeasonsAnswer(const std::vector<Json>& seasons) {
  return Json{{"get_ranking_previous_top_players_res", {{"hall_of_fame_top_players", seasons}}}}
      .dump();
}

std::string RankingAnswer(const std::vector<Json>& players) {
  return Json{{"get_top_player_symbols_res", {{"hall_of_fame_list", players}}}}.dump();
}

// Runs the popup with its own server and trophy pool. ThePopup, Part and the two lists are looked
// up anew at each call, because closing the popup destroys what they point to.
class HallOfFameTest : public ScriptTest {
 protected:
  // A crown's id is its game type, and a bracelet's is 20 more than its channel.
  void SetUp() override {
    SetGlobal("web", server_.Url());
    // Post returns a function that runs as a coroutine: the inner yield waits for the request, the
    // outer one hands its result on, and the extra parentheses cut that to one value.
    // GetRankingHallOfFame is Post itself, so the season's id becomes the path, as in "/202412".
    // `lent` goes up with each Pop and down with each Push, and Push also checks that a trophy
    // returns to the pool of its own kind. Bracelet id 21 stands for channel 1, since 20 is taken
    // off.
    Run(R"(
      Popups.Initialize()
      TextureDownloader.Initialize()
      local texts = {[90] = "Try again later", [51156] = "pts", [51166] = "Best of {1} {0}",
        [51188] = "{1} {0}", [51189] = "Year {0}", [52800] = "January", [52801] = "February",
        [52810] = "November", [52811] = "December"}
      function Datas_GetText(key) return texts[key] end

      local function Post(path)
        return function() coroutine.yield((coroutine.yield(Ostrand.HTTP.Post(web .. path, "{}")))) end
      end
      TopPlayer = {GetRankingPreviousTopPlayers = function() return Post("seasons") end,
                   GetRankingHallOfFame = Post}
      results, lent = {}, 0
      TopPlayerResultPopup = {OpenHOF = function(answer) results[#results + 1] = answer end}

      local function Lend(pattern, base)
        return function(parent, id)
          lent = lent + 1
          local path = "Prefabs/Common/Symbols/" .. pattern:format(id - base)
          return {pattern = pattern, go = Ostrand.Assets.Instantiate(path, parent)}
        end
      end
      Symbols = {
        GetSymbolIDFromType = function(_, type) return type < 14 and type or 0 end,
        GetSymbolIDFromSeasonID = function(_, type, channel)
          return type >= 10 and type + 0.5 or channel > 0 and 20 + channel or 0
        end,
        GetRankRewardSymbol = function(id) return {Season = 2024, SeasonTimeGroup = 1, GameType = id} end,
      }
      for kind, pattern in pairs{Ring = "Rings/%d", Bracelet = "Bracelets/Default/ChannelId_%d",
          Crown = "Crowns/Default/GameType_%d", CrownFrame = "Crowns/Default/GameType_%d_Frame"} do
        Symbols["Pop" .. kind] = Lend(pattern, kind == "Bracelet" and 20 or 0)
        Symbols["Push" .. kind] = function(trophy)
          expect(trophy.pattern, pattern)
          lent = lent - 1
          Engine.Object.Destroy(trophy.go)
        end
      end
    )");
  }

  // Null while no popup is open. The list helpers below use the result without asking, so they
  // need an open popup.
  static Ref<GameObject> ThePopup() {
    const auto popups = Scene::FindComponents<TopPlayerHOFPopup>();
    return popups.empty() ? nullptr : &popups.back()->GetGameObject();
  }
  static Ref<GameObject> Part(std::string_view path) { return GOHelper::Get(ThePopup(), path); }
  static auto SeasonList() { return ThePopup()->GetComponentInChildren<PreviousTopPlayersView>(); }
  static auto RankingList() { return ThePopup()->GetComponentInChildren<TopPlayerHOFScrollView>(); }

  void Open() {
    Run("Ostrand.Lua.TopPlayerHOFPopupOpen(202503)");
    // The popup comes after the seasons have been fetched, which takes an unknown number of
    // frames. A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(ThePopup()); }));
    Step();
  }
  void OpenWith(const std::vector<Json>& seasons) {
    server_.Serve("/seasons", {.body = SeasonsAnswer(seasons)});
    Open();
  }

  // Clicks a season, and waits until its ranking has come.
  void Choose(int index, int season) {
    pointer_.Click(SeasonList()->GetCellTransform(index));
    StepSeconds(0.15);
    // The key appears once a ranking has been read and kept. An answer that cannot be read would
    // let this wait run out, and for a season kept earlier it ends at once.
    const std::string key = fmt::format("{}_RankingHallOfFame", season);
    ASSERT_TRUE(StepUntil([&] { return PlayerPrefs::HasKey(key); }));
  }

  // The texts that show in each cell which is on the screen, from the top.
  static Texts Shown(Ref<RecyclingList> list) {
    Texts rows;
    for (const Ref<RecycledCell>& cell : list->LiveCells()) {
      // A list that has slid aside still has live cells, so those whose x is more than 1 from the
      // middle are left out. This is how a list that is out of view comes back as an empty result.
      if (!cell->IsActiveAndEnabled() || std::abs(cell->GetTransform().GetPosition().x) > 1)
        continue;
      std::string& row = rows.emplace_back();
      for (const Ref<Text>& text : cell->GetGameObject().GetComponentsInChildren<Text>()) {
        if (!text->GetText().empty()) row += (row.empty() ? "" : "|") + text->GetText();
      }
    }
    return rows;
  }

  // The one row of a cell that is switched on.
  static Transform& RowOf(Ref<RecyclingList> list, int index) {
    // The first * gives the child's pointer and the second the Transform. One row has to be
    // active, as the result of the search is used unchecked.
    return **std::ranges::find_if(list->GetCellTransform(index)->PeekChildren(),
                                  [](auto* row) { return row->GetGameObject().IsActiveSelf(); });
  }

  // The name of the crown in each of a season's four places; empty where nobody shows.
  static Texts Crowns(int index) {
    Texts crowns;
    for (int place = 1; place <= 4; ++place) {
      GameObject& profile = RowOf(SeasonList(), index)
                                .Find(fmt::format("ProfilePos ({})", place))
                                ->GetChild(0)
                                .GetGameObject();
      const Ref<GameObject> crown = Profile::GetData(profile).CrownGo;
      // "GameType_" has nine characters, so substr(9, 2) of "GameType_11" is "11". A profile that
      // shows without a crown gives "none".
      crowns.push_back(!profile.IsActiveSelf() ? "" : crown ? crown->name.substr(9, 2) : "none");
    }
    return crowns;
  }

  LoopbackServer server_;
};

// The seasons arrive unsorted and come out newest first, each year's title after its seasons. Cell
// 3 is November 2024: its champions of types 13 and 10 take the last two places, and type 5 has no
// place. Cell 5 is February 2021, whose one visible champion has no crown.
TEST_F(HallOfFameTest, ListsEachSeasonUnderItsOwnYearWithTheChampionsItHas) {
  Json newest = Season(202501);
  // Index 1 is the champion of type 11, who takes the first place and so owns the first RawImage
  // in the row.
  newest["hall_of_fame_list"][1]["photo_url"] = server_.Url("/photo.png");
  const Bytes png = Quarters(8)->EncodeToPNG();
  server_.Serve("/photo.png", {.body = std::string(png.begin(), png.end())});
  OpenWith({Season(202411, {13, 5, 10}), newest, Season(202102, {11, 14}), Season(202412)});

  EXPECT_THAT(Shown(SeasonList()),
              ElementsAre("January 2025", "Year 2025", "December 2024", "November 2024",
                          "Year 2024", "February 2021", "Year 2021"));
  // The list grows upward, which is what puts a title above the seasons that come before it.
  EXPECT_GT(RowOf(SeasonList(), 1).GetPosition().y, RowOf(SeasonList(), 0).GetPosition().y);
  EXPECT_THAT(Crowns(0), ElementsAre("11", "12", "13", "10"));
  EXPECT_THAT(Crowns(3), ElementsAre("", "", "13", "10"));
  EXPECT_THAT(Crowns(5), ElementsAre("none", "", "", ""));

  const auto photo = RowOf(SeasonList(), 0).GetGameObject().GetComponentInChildren<RawImage>();
  // The picture is loaded over HTTP, and its width of 8 tells it from the one shown before.
  ASSERT_TRUE(StepUntil([&] { return photo->texture->Width() == 8; }));
  StepSeconds(0.5);
  Screenshot("hall_of_fame_seasons");
}

// Twelve seasons of 2024 with four champions each come before twelve of 2023 with one. Cells 0 to
// 11 are 2024, 12 is its title and 13 is December 2023, so 14 is November 2023. Its three empty
// places would show old crowns if a reused cell were not cleared.
TEST_F(HallOfFameTest, AReusedCellKeepsNothingOfItsLastSeason) {
  std::vector<Json> seasons;
  for (int month = 1; month <= 12; ++month) {
    seasons.push_back(Season(202400 + month));
    seasons.push_back(Season(202300 + month, {12}));
  }
  OpenWith(seasons);
  for (int i = 0; i < 2; ++i) pointer_.Drag(Spot(360, 1000), {0, -800});
  EXPECT_THAT(Crowns(14), ElementsAre("", "12", "", ""));

  server_.Serve("/202311", {.body = RankingAnswer({})});
  // The server answers for 202311 alone, so this also shows that the reused cell opens its new
  // season and not its old one.
  Choose(14, 202311);
}

TEST_F(HallOfFameTest, ASeasonIsChosenAndLeftByPointer) {
  // The two players named "Unknown" have types 7 and 14, which get no row. A score of -5 is shown
  // as 0, and the markup in a name has to appear as plain text.
  server_.Serve(
      "/202412",
      {.body = RankingAnswer(
           {Player(1, 1, "Ivo", 86), Player(13, 0, "Dara", 9340), Player(2, 2, "<size=99>Kit", -5),
            Player(10, 0, "Ada", 98765), Player(7, 1, "Unknown"), Player(12, 0, "Chen Wei", 12800),
            Player(1, 2, "A name too long for its box"), Player(11, 0, "Bruno", 54321),
            Player(14, 0, "Unknown"), Player(2, 3, "Jun", 4410)})});
  OpenWith({Season(202412)});
  Choose(0, 202412);

  // The row of index 4 waits for 0.7 s, and the back button for 2 s.
  StepSeconds(0.65);
  EXPECT_GT(RowOf(RankingList(), 3).GetLocalPosition().y, -2000);
  // Rows wait at y = -2000 and slide up to 0 one after the other.
  EXPECT_EQ(RowOf(RankingList(), 4).GetLocalPosition().y, -2000);
  // This click comes before the back button works, so it must do nothing: 2 s later the ranking is
  // still there.
  pointer_.Click(Part("Header/Button"));
  StepSeconds(2);
  EXPECT_EQ(RowOf(RankingList(), 4).GetLocalPosition().y, 0);

  EXPECT_THAT(Shown(SeasonList()), ElementsAre());
  EXPECT_EQ(Part("Header/Text_Season")->GetComponent<Text>()->GetText(), "Best of December 2024");
  EXPECT_THAT(Shown(RankingList()),
              ElementsAre("Champions", "Bruno|$54,321,000",
                          "Chen Wei|<size=26>12800</size> <size=22>pts</size>",
                          "Dara|<size=26>9340</size> <size=22>pts</size>", "Ada|$98,765,000",
                          "Cash games", "A name too long for its box|$1,200,000", "Ivo|$86,000",
                          "Sit & Go", "Jun|<size=26>4410</size> <size=22>pts</size>",
                          "<size=99>Kit|<size=26>0</size> <size=22>pts</size>"));
  // The four champions hold two trophies each, and the other four players hold 2 + 2 * 2 between
  // them, 14 in all.
  Run("expect(lent, 4 * 2 + 2 + 2 * 2)");
  Screenshot("hall_of_fame_ranking");

  pointer_.Click(Part("Header/Button"));
  StepSeconds(0.7);
  EXPECT_THAT(Shown(RankingList()), ElementsAre());
  EXPECT_THAT(Shown(SeasonList()), ElementsAre("December 2024", "Year 2024"));

  Choose(0, 202412);
  StepSeconds(3);
  EXPECT_EQ(Shown(RankingList()).size(), 11);
  // One request for the seasons and one for the ranking: the second visit is served from what was
  // kept. The count of 14 again shows that the first visit's trophies went back before new ones
  // were lent.
  EXPECT_EQ(server_.Requests().size(), 2);
  Run("expect(lent, 14)");

  pointer_.Click(Part("Button_Close"));
  EXPECT_FALSE(ThePopup());
}

TEST_F(HallOfFameTest, TheNextRankingStartsAtTheTopHoweverTheLastWasLeft) {
  std::vector<Json> many(40, Player(3, 1, "Many"));
  server_.Serve("/202412", {.body = RankingAnswer(many)});
  server_.Serve("/202411", {.body = RankingAnswer({Player(10, 0, "Ada"), Player(1, 0, "Ivo")})});
  OpenWith({Season(202412), Season(202411)});
  Choose(0, 202412);
  StepSeconds(2.1);
  pointer_.Drag(Spot(360, 100), {0, 800});
  // The flick leaves the list with some speed, which must not carry over to the next ranking
  // either.
  pointer_.Flick(Spot(360, 100), {0, 400});

  // The old rows are still sliding away when the new ones come.
  pointer_.Click(Part("Header/Button"));
  StepSeconds(0.12);
  // Called directly, because the list of seasons is still on its way back and cannot be clicked
  // reliably.
  ThePopup()->GetComponent<TopPlayerHOFPopup>()->ShowTopPlayerView(202411);
  StepSeconds(0.15);
  // Two titles and two players make four entries, which tells the new ranking from the old one.
  ASSERT_TRUE(StepUntil([] { return RankingList()->CellDataCount() == 4; }));
  // Row 0 exists and waits below for its slide, so the list has gone back to its start.
  EXPECT_EQ(RowOf(RankingList(), 0).GetLocalPosition().y, -2000);
  StepSeconds(2.1);
  EXPECT_THAT(Shown(RankingList()),
              ElementsAre("Champions", "Ada|$1,200,000", "Cash games", "Ivo|$1,200,000"));
  EXPECT_THAT(Shown(SeasonList()), ElementsAre());
}

// The results popup gets the raw text of the answer, and the mark "202411_show" records that it
// was announced.
TEST_F(HallOfFameTest, AsksForTheSeasonsAndAnnouncesTheirResultsOnce) {
  OpenWith({Season(202411), Season(202412)});
  SetGlobal("answer", PlayerPrefs::GetString(kSeasonsKey));
  Run("expect(results, {answer})");
  EXPECT_EQ(PlayerPrefs::GetInt("202411_show"), 1);

  pointer_.Click(Part("Button_Close"));
  // With TopPlayer gone, any new request would fail. The popup opens at once, even for another id,
  // from the list this run already has, and the results are not announced again.
  Run("TopPlayer = nil Ostrand.Lua.TopPlayerHOFPopupOpen(209901) expect(#results, 1)");
  EXPECT_TRUE(ThePopup());
}

// The list and the mark are both in place before opening, so there is neither a request nor an
// announcement.
TEST_F(HallOfFameTest, ALaterRunOpensFromWhatWasKept) {
  PlayerPrefs::SetString(kSeasonsKey, SeasonsAnswer({Season(202412)}));
  PlayerPrefs::SetInt("202412_show", 1);
  Open();
  EXPECT_EQ(Shown(SeasonList()).front(), "December 2024");
  EXPECT_TRUE(server_.Requests().empty());
  Run("expect(results, {})");
}

TEST_F(HallOfFameTest, AnUnreadableListOfSeasonsIsNeverKept) {
  // One bad season spoils the whole answer, as the last entry shows with a good season beside it.
  // The id 1 << 40 is a valid JSON number but too large for 32 bits.
  const std::string unreadable[] = {
      "<html>",
      "[]",
      R"({"error_res": {"code": 3}})",
      R"({"get_ranking_previous_top_players_res": {"hall_of_fame_top_players": 7}})",
      SeasonsAnswer({Json{{"season_id", "202412"}}}),
      SeasonsAnswer({Json{{"season_id", 1LL << 40}}}),
      SeasonsAnswer({Json{{"season_id", 202412}, {"hall_of_fame_list", {1, 2}}}}),
      // An error, or a server that has lost the list, but never a list without seasons.
      "null",
      R"({"get_ranking_previous_top_players_res": {"hall_of_fame_top_players": null}})",
      SeasonsAnswer({Season(202412), Json{{"season_id", 202411}, {"hall_of_fame_list", nullptr}}}),
  };
  for (const std::string& answer : unreadable) {
    SCOPED_TRACE(answer);
    server_.Serve("/seasons", {.body = answer});
    Run("Ostrand.Lua.TopPlayerHOFPopupOpen(202503)");
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scene::Find("ContentSizeFitter")); }));
    Step();
    EXPECT_EQ(Scene::Find("ContentSizeFitter/Text_Message")->GetComponent<Text>()->GetText(),
              "Try again later");
    EXPECT_THAT(TakeLogged(LogType::Error), Mention(answer, "FormatError"));
    EXPECT_FALSE(PlayerPrefs::HasKey(kSeasonsKey));
    pointer_.Click(Scene::Find("ContentSizeFitter/Button_Close"));
    // The next round looks for its error popup by the same name, so this one has to be gone first.
    ASSERT_TRUE(StepUntil([] { return Popup::Count() == 0; }));
  }

  // One that is on the device is asked for again, and a season without a month is left out.
  PlayerPrefs::SetString(kSeasonsKey, "{");
  // Season 2024 would have month 24, and the empty object reads as id 0. Both have a readable
  // form, so they are logged and dropped without costing the third season.
  OpenWith({Season(2024), Json::object(), Json{{"season_id", 202412}}});
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("{", "FormatError", "id 2024 ", "id 0 "));
  EXPECT_THAT(Shown(SeasonList()), ElementsAre("December 2024", "Year 2024"));
}

TEST_F(HallOfFameTest, WithoutAnAnswerOnlyTheErrorPopupOpens) {
  // The request function is missing, returns something that is not a function, or finishes with a
  // table that holds no answer.
  for (const char* request : {"nil", "function() return 7 end",
                              "function() return function() coroutine.yield({}) end end"}) {
    SCOPED_TRACE(request);
    Run(fmt::format("TopPlayer.GetRankingPreviousTopPlayers = {}", request));
    Run("Ostrand.Lua.TopPlayerHOFPopupOpen(202503)");
    Step(3);
    const Ref<GameObject> message = Scene::Find("ContentSizeFitter/Text_Message");
    EXPECT_EQ(message->GetComponent<Text>()->GetText(), "Try again later");
    pointer_.Click(Scene::Find("ContentSizeFitter/Button_Close"));
    Step(2);
    EXPECT_EQ(Popup::Count(), 0);
  }
}

// An empty list is a valid answer, unlike null: the popup opens, with no season and no year title.
TEST_F(HallOfFameTest, NoSeasonsShowNoTitles) {
  OpenWith({});
  EXPECT_EQ(SeasonList()->CellDataCount(), 0);
  EXPECT_THAT(Shown(SeasonList()), ElementsAre());
}

TEST_F(HallOfFameTest, APopupWithoutItsCloseButtonClosesAtOnce) {
  // The shipped template is read, loses its close button and is written as a test resource, which
  // the popup then loads instead.
  constexpr std::string_view kTemplate = "Prefabs/Popups/Popup_TopPlayer_HOF.json";
  Json popup = Json::parse(ReadFile(Options().resource_folders.front() / kTemplate).value());
  Json& parts = popup["children"];
  parts.erase(
      std::ranges::find(parts, "Button_Close", [](const Json& part) { return part["name"]; }));
  WriteResource(kTemplate, popup.dump());
  server_.Serve("/seasons", {.body = SeasonsAnswer({Season(202412)})});
  Run("Ostrand.Lua.TopPlayerHOFPopupOpen(202503)");
  // The seasons are fetched and kept even though the popup then fails, so the key marks the moment
  // from which its end can be expected.
  ASSERT_TRUE(StepUntil([] { return PlayerPrefs::HasKey(kSeasonsKey); }));
  Step(3);
  EXPECT_FALSE(ThePopup());
  EXPECT_EQ(Popup::Count(), 0);
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("[Button_Close]", "NullReferenceError"));
}

// Whether it is the first ranking of the popup or not, the list shows no other season's rows under
// the name of the season chosen, not even after a drag, and says why it is empty.
TEST_F(HallOfFameTest, AnUnreadableRankingIsNotKeptAndTheListSaysSo) {
  OpenWith({Season(202412), Season(202411)});
  server_.Serve("/202412", {.body = RankingAnswer(std::vector<Json>(12, Player(1, 1, "Dalia")))});
  const auto leave = [this] {
    pointer_.Click(Part("Header/Button"));
    StepSeconds(0.7);
  };
  // Gives an empty string both when the text is missing and when it is hidden, so "" means that no
  // message shows.
  const auto line = [] {
    const Ref<Transform> text = GOHelper::Find(ThePopup(), "Header/Text_NoRanking");
    if (!text || !text->GetGameObject().IsActiveInHierarchy()) return std::string();
    return text->GetComponent<Text>()->GetText();
  };

  const std::string unreadable[] = {
      RankingAnswer({Json{{"nickname", 5}}}),
      // A server that has lost the season's players: not a season without them.
      R"({"get_top_player_symbols_res": {"hall_of_fame_list": null}})",
      "",
  };
  for (const std::string& answer : unreadable) {
    SCOPED_TRACE(answer);
    server_.Serve("/202411", {.body = answer});
    // Choose cannot be used here: it waits for a key that an unreadable answer must not create.
    // The logged error marks the end of the request instead.
    pointer_.Click(SeasonList()->GetCellTransform(1));
    StepSeconds(0.15);
    Texts logged;
    // TakeLogged hands the messages over, so they are stored by the same expression that tests for
    // them.
    ASSERT_TRUE(StepUntil([&] { return !(logged = TakeLogged(LogType::Error)).empty(); }));
    EXPECT_THAT(logged, Mention(answer, "FormatError"));
    StepSeconds(2.1);
    EXPECT_FALSE(PlayerPrefs::HasKey("202411_RankingHallOfFame"));
    EXPECT_EQ(Part("Header/Text_Season")->GetComponent<Text>()->GetText(), "Best of November 2024");
    EXPECT_EQ(line(), "Try again later");
    pointer_.Drag(Spot(360, 100), {0, 800});
    StepSeconds(0.5);
    EXPECT_THAT(Shown(RankingList()), ElementsAre());
    if (answer.empty()) Screenshot("hall_of_fame_unreadable_ranking");

    leave();
    // Fills the list with another season's rows between the attempts, so that the next failure has
    // something it could wrongly leave on the screen. From the second round on this ranking comes
    // from PlayerPrefs.
    Choose(0, 202412);
    StepSeconds(2.1);
    EXPECT_EQ(line(), "");
    EXPECT_THAT(Shown(RankingList()), testing::Contains("Dalia|$1,200,000"));
    leave();
  }

  // Absent fields and a null photo are acceptable, so this ranking is kept and its player shows $0
  // without a name. The missing symbol function is logged and costs no row. After three failures
  // the same season can still be asked for.
  server_.Serve("/202411",
                {.body = RankingAnswer({Json{{"game_type", 1}, {"photo_url", nullptr}}})});
  Run("Symbols.GetSymbolIDFromSeasonID = nil");
  Choose(1, 202411);
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("GetSymbolIDFromSeasonID"));
  EXPECT_THAT(Shown(RankingList()), ElementsAre("Champions", "Cash games", "$0"));
  EXPECT_EQ(line(), "");
}

TEST_F(HallOfFameTest, ClosingInTheMiddleOfASlideAndARequestIsHarmless) {
  std::promise<LoopbackServer::Peer> asker;
  // The server holds the request open and passes out the peer through the promise, so that the
  // test decides when the answer comes.
  server_.Hold("/202412", [&](const auto& peer, const auto&) { asker.set_value(peer); });
  OpenWith({Season(202412)});
  pointer_.Click(SeasonList()->GetCellTransform(0));
  StepSeconds(0.15);
  // The request must be under way before the popup closes, or there would be no late answer to
  // deal with.
  ASSERT_TRUE(StepUntil([&] { return server_.Requests().size() == 2; }));
  pointer_.Click(Part("Button_Close"));
  EXPECT_FALSE(ThePopup());

  // get() waits until the handler has stored the peer. The answer then arrives for a popup that no
  // longer exists, and the popup must open normally afterwards.
  asker.get_future().get().Answer({.body = RankingAnswer({Player(10, 0, "Ada")})});
  StepSeconds(3);
  Open();
  EXPECT_EQ(Shown(SeasonList()).front(), "December 2024");
}

}  // namespace
}  // namespace rivelane
