/*
 * Builds player profiles on a canvas and checks their photo, playing style, trophies and league
 * emblem. Script tables made in SetUp supply the reward data and texts, and a loopback server
 * supplies the photos. Most tests call a Profile setter and then read the objects that
 * Profile::GetData exposes. Photos arrive over several frames, so those tests step until the
 * download indicator is gone. The last test lays out the built-in pictures, trophies and tiers for
 * one screenshot.
 */
#include "ui/profile/profile.h"

#include <fmt/format.h>

#include "base/errors.h"
#include "engine/canvas/image.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "foundation/scene/go_helper.h"
#include "host/network/texture_downloader.h"
#include "support/loopback_server.h"
#include "support/make_zip.h"
#include "support/pictures.h"
#include "support/script_test.h"
#include "ui/profile/league_emblem.h"
#include "ui/profile/make_symbol.h"
#include "ui/profile/symbols.h"

namespace rivelane {
namespace {

class ProfileTest : public ScriptTest {
 protected:
  // Rewards 10 to 13 are the crowns of those game types, and 21 to 25 bracelets.
  void SetUp() override {
    // `asked` counts the calls of GetRankRewardSymbol, which lets tests see when a lookup is
    // saved. Reward 99 lacks its SeasonTimeGroup on purpose, for the test of malformed data. The
    // bracelets' Season of 2023.9 must show as "2023", and a SeasonTimeGroup of 4 goes with the
    // text "April".
    Run(R"(
      TextureDownloader.Initialize()
      asked, rewards = 0, {[99] = {Season = 2024}}
      for id = 10, 13 do rewards[id] = {Season = 2024, SeasonTimeGroup = 4, GameType = id} end
      for id = 21, 25 do rewards[id] = {Season = 2023.9, SeasonTimeGroup = 12, ChanelId = id - 20} end
      Symbols = {GetRankRewardSymbol = function(id) asked = asked + 1 return rewards[id] end}
      Datas = {GetWithId = function(_, id) return rewards[id] end}
      local texts = {[40650] = "Newbie", [51376] = "April", [55150] = "Beginner", [55155] = "Amateur",
        [55160] = "Expert", [55165] = "Semi-pro", [55170] = "{{Pro}}", [55175] = "{{Veteran}}",
        [55180] = "All-star", [55185] = "Master", [55190] = "Champion", [55195] = "World class",
        [55200] = "Legend"}
      function Datas_GetText(key) return texts[key] end
    )");
    // An opaque backdrop of 720 by 1280 units. The profiles and trophies become its children, so
    // positions in the screenshot test are relative to it.
    canvas_ = Build(R"({"components": {"Image": {"color": "#12303A"},
                                       "Transform": {"sizeDelta": [720, 1280]}}})",
                    Scene::Find("MainCanvas")->GetTransform())
                  ->GetTransform();
  }

  GameObject& NewProfile() { return *Profile::Create(canvas_); }

  static std::string TextAt(Ref<GameObject> object, std::string_view path) {
    return GOHelper::Get<TextGraphic>(object, path)->GetText();
  }

  Ref<Transform> canvas_;
};

class ProfilePhotoTest : public ProfileTest {
 protected:
  // Photos differ by their width.
  std::string Serve(int width) {
    // The width goes into both the path and the picture: Serve(8) offers "/8.png", and a test
    // knows that photo again by its Width() of 8.
    const std::string path = fmt::format("/{}.png", width);
    const Bytes png = Quarters(width)->EncodeToPNG();
    server_.Serve(path, {.body = std::string(png.begin(), png.end())});
    return server_.Url(path);
  }

  // DownloadingGo refers to the indicator object and turns false once that is gone, which happens
  // after a failure as well as after a success.
  static bool Settled(GameObject& profile) { return !Profile::GetData(profile).DownloadingGo; }
  static Shared<Texture> Photo(GameObject& profile) {
    return Profile::GetData(profile).Picture->texture;
  }

  LoopbackServer server_;
};

TEST_F(ProfilePhotoTest, ShowsThePlaceholderAndThenOnlyTheNewestPhoto) {
  GameObject& profile = NewProfile();
  // The reply must be held before Set asks for it, so that the first download is certain to be
  // unfinished when the second address is set.
  server_.Hold("/slow.png");
  Profile::Set(profile, server_.Url("/slow.png"));
  ASSERT_TRUE(StepUntil([&] { return !server_.Requests().empty(); }));
  // Without this, the next check would also pass if the profile and the downloader both had no
  // texture.
  EXPECT_NE(Photo(profile), nullptr);
  EXPECT_EQ(Photo(profile), TextureDownloader::Get("[Face=000]"));
  const Ref<GameObject> indicator = Profile::GetData(profile).DownloadingGo;
  EXPECT_TRUE(indicator->IsActiveInHierarchy());

  // The first download now reports that it failed, which must not end the wait for the second.
  const std::string url = Serve(8);
  Profile::Set(profile, url);
  ASSERT_TRUE(StepUntil([&] { return !indicator; }));
  EXPECT_EQ(Photo(profile)->Width(), 8);

  GameObject& other = NewProfile();
  Profile::Set(other, url);
  // No frame passes between Set and this check, so the second profile must get the texture that is
  // already loaded, the very same one, and never show an indicator.
  EXPECT_EQ(Photo(other), Photo(profile));
  EXPECT_TRUE(Settled(other));
}

TEST_F(ProfilePhotoTest, NoIndicatorOutlastsAFailedOrAnEmptyAddress) {
  GameObject& profile = NewProfile();
  Profile::Set(profile, server_.Url("/missing.png"));
  ASSERT_TRUE(StepUntil([&] { return Settled(profile); }));
  // A failed download leaves the picture without a texture. It does not return to the placeholder,
  // unlike the empty address below.
  EXPECT_EQ(Photo(profile), nullptr);

  Profile::Set(profile, Serve(8));
  // The empty address replaces a download that has only just begun, and it must take the indicator
  // away at once, without a step.
  Profile::Set(profile, "");
  EXPECT_TRUE(Settled(profile));
  EXPECT_EQ(Photo(profile), TextureDownloader::Get("[Face=000]"));
}

TEST_F(ProfilePhotoTest, ASharedDownloadSurvivesProfilesThatMoveOnOrAreDestroyed) {
  const std::string url = Serve(8);
  GameObject& stays = NewProfile();
  GameObject& moves_on = NewProfile();
  GameObject& goes = NewProfile();
  // `goes` asks first, so the download the three share is started on behalf of the profile that is
  // destroyed below. It must still finish for `stays`.
  for (GameObject* profile : {&goes, &stays, &moves_on}) Profile::Set(*profile, url);
  Profile::Set(moves_on, "003");
  // Leaves a delayed photo pending on the profile that is about to be destroyed.
  Profile::SetPhotoDelay(goes, url);
  const Ref<Profile::Data> data = Profile::GetData(goes);
  Scene::DestroyImmediate(goes);
  EXPECT_FALSE(data);

  ASSERT_TRUE(StepUntil([&] { return Settled(stays); }));
  // The longest delay is four seconds, so by now the photo meant for the destroyed profile would
  // have come due. The wait also gives the finished download time to reach `moves_on`, which must
  // keep "003".
  StepSeconds(4.1);
  EXPECT_EQ(Photo(stays)->Width(), 8);
  EXPECT_EQ(Photo(moves_on), TextureDownloader::Get("003"));
}

TEST_F(ProfilePhotoTest, ADelayedPhotoComesAfterOneToFourSeconds) {
  GameObject& profile = NewProfile();
  Profile::SetPhotoDelay(profile, "[Face=002]");
  // Just under the shortest delay. The indicator shows during the wait too, so the profile is not
  // settled yet. The next step brings the total to 4.05 seconds, just over the longest delay.
  StepSeconds(0.95);
  EXPECT_FALSE(Settled(profile));
  StepSeconds(3.1);
  EXPECT_TRUE(Settled(profile));
  EXPECT_EQ(Photo(profile), TextureDownloader::Get("[Face=002]"));
}

TEST_F(ProfileTest, ThePlayingStyleFollowsFoldsAndRaises) {
  // The share of the second number in the first sets the limits where no others are given: 7 of
  // 100 is pref_5, 199 of 1000 is pref_6 and 20 of 100 is pref_7, so 19.9 percent must not be
  // rounded up to 20. The later numbers count too, as {100, 20} with more behind it becomes
  // pref_3. The two INT64_MAX values would overflow if simply added, and must still give pref_1.
  const std::pair<Structs::UserPlaySummary, std::string_view> styles[] = {
      {{}, "pref_4"},
      {{100, 0, 100}, "pref_1"},
      {{100, 0, 25}, "pref_1"},
      {{100, 1, 25}, "pref_2"},
      {{100, 20, 20, 15, 10, 5}, "pref_3"},
      {{100, 7}, "pref_5"},
      {{1000, 199}, "pref_6"},
      {{100, 20}, "pref_7"},
      {{1, 0, INT64_MAX, INT64_MAX}, "pref_1"},
  };
  GameObject& profile = NewProfile();
  const Ref<Image> icon = Profile::GetData(profile).Preference;
  for (const auto& [play, sprite] : styles) {
    Profile::Set(profile, Structs::UserInfo(), play);
    EXPECT_EQ(icon->GetSprite()->name, sprite);
    EXPECT_TRUE(icon->GetGameObject().IsActiveSelf());
  }
  // No summary at all hides the icon, whereas the empty summary in the first case shows pref_4.
  Profile::Set(profile, Structs::UserInfo(), std::nullopt);
  EXPECT_FALSE(icon->GetGameObject().IsActiveSelf());
}

TEST_F(ProfileTest, HoldsOneTrophyOfEachKind) {
  GameObject& profile = NewProfile();
  // A reference, so the checks below see the trophies as each later call replaces or removes them.
  const Profile::Data& data = Profile::GetData(profile);
  Profile::Set(profile, {"", 11, 2, 23, 5}, std::nullopt);
  Profile::SetCrownFrame(profile, 11);
  EXPECT_EQ(data.CrownGo->name, "GameType_11(Clone)");
  EXPECT_EQ(data.CrownFrameGo->name, "GameType_11_Frame(Clone)");
  EXPECT_EQ(data.BraceletGo->name, "ChannelId_3(Clone)");
  EXPECT_EQ(TextAt(data.BraceletGo, "Trophy/Text_Year"), "2023");
  EXPECT_EQ(TextAt(data.RingGo, "Trophy/Text_Count"), "5");

  Step(5);
  EXPECT_GT(data.RingGo->GetTransform().GetLocalScale().x, 1);
  Profile::DisableSymbolAnis(profile);
  // The ring grows while its animation plays. Stopping that must also restore the scale to exactly
  // 1, or the ring would stay at whatever size it had reached.
  EXPECT_EQ(data.RingGo->GetTransform().GetLocalScale().x, 1);

  // Both 0 and a negative id mean no trophy. The frame stepped afterwards lets the removed objects
  // leave their places before the children are counted.
  Profile::SetSymbols(profile, 11, 0, -1, 0);
  Step();
  EXPECT_EQ(data.CrownPos->GetChildCount(), 1);
  EXPECT_EQ(data.BraceletPos->GetChildCount() + data.RingPos->GetChildCount(), 0);
  // Crown 11, its frame and bracelet 23 need a reward, and SetSymbols then names crown 11 again.
  // That is four uses but three lookups, so one of them must do without asking.
  Run("expect(asked, 3)");

  const auto effect = Profile::ShowEffect_Fx_Trophy_Impact(profile, SymbolType::Rings);
  effect->SetActive(false);
  // The hidden effect is used again and switched back on, not built a second time. It also stays
  // where the first call put it, at the ring, although this call names the crowns. Crown frames
  // have no effect, so the last call gives null.
  EXPECT_EQ(Profile::ShowEffect_Fx_Trophy_Impact(profile, SymbolType::Crowns), effect);
  EXPECT_TRUE(effect->IsActiveSelf());
  EXPECT_EQ(effect->GetTransform().GetParent(), data.RingPos);
  EXPECT_FALSE(Profile::ShowEffect_Fx_Trophy_Impact(profile, SymbolType::CrownFrames));
}

TEST_F(ProfileTest, ASeasonsOwnTrophyTakesOverOnceItsBundleIsThere) {
  // With no bundle for the season yet, the crown comes from the template for its game type.
  EXPECT_EQ(Symbols::GetCrown(canvas_, 10)->name, "GameType_10(Clone)");
  SetGlobal("zip", MakeZip({{"10.json", R"({"children": [{"name": "Trophy", "children": [
                               {"name": "Text_Season", "components": {"Text": {}}}]}]})"}}));
  // The path ends in the season and its time group with two digits: 2024 and 4 give 202404.
  // Inside, "10" is the game type. The bundle brings a crown but no frame, so the frame below is
  // still the general one.
  Run(R"(
    Ostrand.AssetBundles.AddAssetBundle("Prefabs/Common/Symbols/Crowns/202404",
                                        Engine.AssetBundle.FromBytes(zip))
  )");
  EXPECT_EQ(TextAt(Symbols::GetCrown(canvas_, 10), "Trophy/Text_Season"), "April");
  EXPECT_EQ(Symbols::GetCrownFrame(canvas_, 10)->name, "GameType_10_Frame(Clone)");
}

TEST_F(ProfileTest, ATrophyThatCannotBeBuiltIsLogged) {
  // An id with no trophy behind it is logged and gives null. The lowest 64-bit value is tried too,
  // as an id that no reward can have here.
  EXPECT_FALSE(Symbols::GetRing(canvas_, 70, 1));
  EXPECT_FALSE(Symbols::GetBracelet(canvas_, 71));
  EXPECT_FALSE(Symbols::GetCrown(canvas_, 71));
  EXPECT_FALSE(Symbols::GetCrownFrame(canvas_, INT64_MIN));
  EXPECT_THAT(TakeLogged(LogType::Error),
              Mention("Ring을 만들 수 없습니다. 70", "Bracelet을", "Crown을", "CrownFrame을"));
  // Three of the four failures were for trophies that depend on a reward, yet the scripts were
  // asked only twice.
  Run("expect(asked, 2)");
  // A reward that exists but is malformed throws, unlike an unknown id, and the message names the
  // field that is nil.
  EXPECT_THAT([&] { Symbols::GetCrown(canvas_, 99); },
              testing::ThrowsMessage<InvalidCastError>(
                  "Symbols.GetRankRewardSymbol gave a table whose SeasonTimeGroup is nil, "
                  "expected a number"));
  // Here the first function returns a proper reward and the second a string, which shows that the
  // result of Datas.GetWithId is checked in its own right.
  Run("rewards[98] = 'soon' Symbols.GetRankRewardSymbol = function() return rewards[10] end");
  EXPECT_THAT(
      [&] { Symbols::GetCrown(canvas_, 98); },
      testing::ThrowsMessage<InvalidCastError>("Datas.GetWithId gave a string, expected a table"));
}

TEST_F(ProfileTest, TemplatesHaveTheScriptsBuildTheirTrophies) {
  // Both script functions share Make, which notes its arguments after the parent and returns a
  // real ring, so the components have something to hold.
  Run(R"(
    calls = {}
    local function Make(parent, ...)
      calls[#calls + 1] = {...}
      return Ostrand.Assets.Instantiate("Prefabs/Common/Symbols/Rings/1", parent)
    end
    Symbols.CreateFromType, Symbols.CreateSymbolFromSeasonId = Make, Make
  )");
  const Ref<GameObject> built = Build(R"({"children": [
    {"name": "Ring", "children": [{"name": "Sample"}],
     "components": {"MakeSymbolComponent": {"_symbolType": "Rings", "_lItemID": 7, "_iCount": 2}}},
    {"name": "No id", "components": {"MakeSymbolComponent": {"_symbolType": "Rings"}}},
    {"name": "No kind", "components": {"MakeSymbolFromSeasonIdComponent": {}}},
    {"name": "Crown", "components": {"MakeSymbolFromSeasonIdComponent":
      {"_symbolType": "Crowns", "_channelId": 3, "_gameType": 11}}}]})");
  // The two components without an id or a kind make no call. The ring passes kind 0, item 7 and
  // count 2, the crown kind 2, channel 3 and game type 11.
  Run("expect(calls, {{0, 7, 2}, {2, 3, 11}})");
  // The sample in the template only holds the place, and it must not show beside the trophy that
  // was built.
  EXPECT_FALSE(GOHelper::Get(built, "Ring/Sample")->IsActiveSelf());

  const auto maker = GOHelper::Get<MakeSymbolComponent>(built, "Ring");
  const auto count = GOHelper::Get<Text>(maker->_goSymbol, "Trophy/Text_Count");
  // A count of 0 hides the text and a later count has to bring it back, so hiding must not be
  // final.
  maker->SetCount(0);
  EXPECT_FALSE(count->IsActiveAndEnabled());
  maker->SetCount(3);
  EXPECT_TRUE(count->IsActiveAndEnabled());
  EXPECT_EQ(count->GetText(), "3");
}

TEST_F(ProfileTest, TheEmblemShowsOneTier) {
  struct Case {
    int league;
    std::vector<std::string> badges;
    std::string_view number;
    std::string_view name;
  };
  // Tier 9 shows the braces of its text halved, "{{Pro}}" as "{Pro}", while tier 10 keeps
  // "{{Veteran}}" as it is. A negative league shows as the lowest tier, without a number. League
  // 16 has neither a badge nor a name but still shows its number.
  const Case cases[] = {
      {9, {"9_PRO"}, "9", "{Pro}"},
      {-3, {"0_NEWBIE"}, "", "Newbie"},
      {10, {"10_VETERAN"}, "10", "{{Veteran}}"},
      {16, {}, "16", ""},
  };
  // One profile serves all the cases, so a badge left on from an earlier tier would turn up in
  // `shown`.
  GameObject& profile = NewProfile();
  for (const Case& one : cases) {
    Profile::SetLeague(profile, one.league);
    const Ref<GameObject> emblem = Profile::GetData(profile).LeagueGo;
    LeagueEmblem::SetLeagueName(*LeagueEmblem::Get(*emblem), one.league);
    std::vector<std::string> shown;
    for (const Ref<Image>& badge : LeagueEmblem::Get(*emblem)->BgImages) {
      if (badge->IsActiveAndEnabled()) shown.push_back(badge->GetName());
    }
    EXPECT_EQ(shown, one.badges);
    EXPECT_EQ(TextAt(emblem, "Text_LeagueNo"), one.number);
    EXPECT_EQ(TextAt(emblem, "Text_LeagueName"), one.name);
  }
  // Four calls of SetLeague leave one emblem in place, not four.
  EXPECT_EQ(Profile::GetData(profile).LeaguePos->GetChildCount(), 1);
}

TEST_F(ProfileTest, EveryBuiltInPictureTrophyAndTierCanBeShown) {
  for (int i = 0; i < 8; ++i) {
    GameObject& profile = NewProfile();
    // Four to a row, 176 apart and centred on zero. Profile 5 lands in the second column of the
    // second row, at x = 176 - 264 = -88 and y = 500 - 230 = 270.
    profile.GetTransform().SetAnchoredPosition({i % 4 * 176 - 264, 500 - i / 4 * 230});
    profile.GetTransform().SetLocalScale(Vector3(1.25F));
    // The first seven show built-in faces. The eighth asks for a download, and as no frame passes
    // before the check below, its picture has to be the placeholder.
    const std::string photo = i < 7 ? fmt::format("[Face={:03}]", i) : "http://127.0.0.1:1/";
    // The remainders keep the ids within the rewards from SetUp: crowns 10 to 13 and bracelets 21
    // to 25, so eight profiles cover them all.
    Profile::Set(profile, {photo, 10 + i % 4, 1 + i % 3, 21 + i % 5, i * 2 + 1},
                 Structs::UserPlaySummary{100, i * 7, 30});
    if (i > 3) Profile::SetCrownFrame(profile, 10 + i % 4);
    Profile::SetLeague(profile, i * 2);
    EXPECT_NE(Profile::GetData(profile).Picture->texture, nullptr) << photo;
  }
  for (int tier = 0; tier < LeagueEmblem::kTiers; ++tier) {
    GameObject& emblem = *LeagueEmblem::Create(canvas_, tier == 15);
    // The tiers use the same columns below the profiles, with rows 180 apart. Tier 5 lands at x =
    // -88 and y = 60 - 180 = -120.
    emblem.GetTransform().SetAnchoredPosition({tier % 4 * 176 - 264, 60 - tier / 4 * 180});
    LeagueEmblem::SetLeague(emblem, tier);
    LeagueEmblem::SetLeagueName(*LeagueEmblem::Get(emblem), tier);
  }
  Screenshot("profiles");
}

}  // namespace
}  // namespace rivelane
