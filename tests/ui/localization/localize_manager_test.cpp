/*
 * Checks the language manager as scripts use it: which language it begins with, how a new choice
 * is saved and announced, and what texts, fonts, sprites, unit words and ordinals it gives for the
 * current language. Boot replaces the text table and the message hub with recorders, so a test can
 * compare the requests and announcements made. Device settings are put in place before Boot, and a
 * saved choice before the language is first read.
 */
#include "ui/localization/localize_manager.h"

#include "engine/core/player_prefs.h"
#include "foundation/messenger.h"
#include "support/make_zip.h"
#include "support/script_test.h"

namespace rivelane {
namespace {

// Used both as the default when no language is saved and as the mark of a case that saves none, so
// it must not equal a real language number.
constexpr int kNothing = -1;

int SavedLanguage() { return PlayerPrefs::GetInt("selected_language_key", kNothing); }

class LocalizeManagerTest : public ScriptTest {
 protected:
  // Gives the scripts a text table and a message hub that note what they are asked.
  void Boot() {
    // A request is noted as key and language, so key 1 in English is 1/10. Only English and French
    // have a table: a text asked for in another language would index nil and fail.
    Run(R"(
      Localize = Ostrand.LocalizeManager
      asked, published = {}, {}
      texts = {[Language.English] = {"Call"}, [Language.French] = {"Suivre"}}
      function Datas_GetText(key, language)
        asked[#asked + 1] = key .. "/" .. language
        return texts[language][key]
      end
      Messenger = {Publish = function(name) published[#published + 1] = name end}
    )");
  }
};

struct FirstStart {
  const char* name;
  const char* device;
  int saved;
  Language expected;
  int saved_afterwards;
};

// GoogleTest finds this by its name and argument type, and prints the case's name instead of its
// raw bytes.
void PrintTo(const FirstStart& start, std::ostream* out) { *out << start.name; }

class FirstLanguageTest : public LocalizeManagerTest,
                          public testing::WithParamInterface<FirstStart> {};

TEST_P(FirstLanguageTest, ComesFromTheSavedChoiceThePhoneOrItsCountry) {
  const FirstStart& start = GetParam();
  UseSettings(std::string(R"({"device": )") + start.device + "}");
  Boot();
  if (start.saved != kNothing) PlayerPrefs::SetInt("selected_language_key", start.saved);

  // This first read makes the choice, so the saved number has to be in place by now.
  EXPECT_EQ(Run("return Localize.CurrentLanguage").As<Language>(), start.expected);
  EXPECT_EQ(SavedLanguage(), start.saved_afterwards);
  // An announcement is expected just when the saved number changes, as when 23 becomes 10.
  EXPECT_EQ(Run("return #published").As<int>(), start.saved == start.saved_afterwards ? 0 : 1);
}

// A usable saved choice beats the phone's language, and the country counts when that language is
// Unknown. Korean is replaced by English whether it comes from the phone or from the saved number,
// and in the second case 10 is saved over 23. The number 45 also gives English but stays saved,
// while 42 falls through to the phone's Thai.
constexpr FirstStart kFirstStarts[] = {
    {"Phone", R"({"language": "Thai"})", kNothing, Language::Thai, kNothing},
    {"KoreanPhone", R"({"language": "Korean"})", kNothing, Language::English, kNothing},
    {"Malaysia", R"({"language": "Unknown", "country": "MYS"})", kNothing, Language::Malaysian,
     kNothing},
    {"Elsewhere", R"({"language": "Unknown", "country": "FRA"})", kNothing, Language::English,
     kNothing},
    {"NoCountry", R"({"language": "Unknown", "country": null})", kNothing, Language::English,
     kNothing},
    {"Saved", R"({"language": "Thai"})", 44, Language::Espanol_Latinameriano, 44},
    {"SavedKorean", R"({"language": "Thai"})", 23, Language::English, 10},
    {"SavedNonsense", R"({"language": "Thai"})", 45, Language::English, 45},
    {"SavedUnknown", R"({"language": "Thai"})", 42, Language::Thai, 42},
};

INSTANTIATE_TEST_SUITE_P(, FirstLanguageTest, testing::ValuesIn(kFirstStarts));

TEST_F(LocalizeManagerTest, ANewLanguageIsSavedAndAnnouncedOnce) {
  Boot();
  int heard = 0;
  Messenger::Global().Receive<LocalizeManager::ChangedLanguageEvent>([&](const auto&) { ++heard; });
  // Of the three calls only the first changes anything: the second repeats the language, and the
  // third is refused.
  Run(R"(
    Localize.SelectLanguage(Language.French)
    Localize.SelectLanguage(Language.French)
    Localize.SelectLanguage(Language.Unknown)  -- It is no choice.
    expect(Localize.CurrentLanguage, Language.French)
    expect(published, {"Localize.OnChangedLanguage"})
  )");
  EXPECT_EQ(heard, 1);
  // Opening the file again shows that the choice was written to disk and is not just held in
  // memory.
  PlayerPrefs::Open(Options().data_folder / "preferences.json");
  EXPECT_EQ(SavedLanguage(), 14);

  // Unlike Unknown, which keeps the current language, a number that is no language switches to
  // English.
  Run(R"(
    Localize.SelectLanguage(-7)
    expect(Localize.CurrentLanguage, Language.English)
    expect(Localize.GetAssetBundleName(1000), "localization/english/font")
  )");
}

TEST_F(LocalizeManagerTest, EachTextIsAskedForOncePerLanguageUnlessItIsMissing) {
  Boot();
  // The 64-bit key is cut to 32 bits, so 2^32 + 1 is key 1 and finds the cached text. The cache
  // holds texts per language, so returning to English asks nothing new for key 1. A missing text
  // gives an empty string and is not cached, hence 2/10 twice. A changed table is seen only after
  // ClearCache, and a text that is a number raises an error.
  Run(R"(
    expect({Localize.GetText(1), Localize.GetText(Long((1 << 32) + 1))}, {"Call", "Call"})
    Localize.SelectLanguage(Language.French)
    expect(Localize.GetText(ULong(1)), "Suivre")
    Localize.SelectLanguage(Language.English)
    expect({Localize.GetText(1), Localize.GetText(2), Localize.GetText(2)}, {"Call", "", ""})
    expect(asked, {"1/10", "1/14", "2/10", "2/10"})

    texts[Language.English] = {"Check", 17}
    Localize.ClearCache()
    expect(Localize.GetText(1), "Check")
    expect_error("expected a string", Localize.GetText, 2)
  )");
}

TEST_F(LocalizeManagerTest, FontsComeFromTheBuiltInListOrTheLanguagesBundle) {
  Boot();
  // Font names are matched with their case. Once Japanese is selected the built-in list no longer
  // answers, so the same kind of name gives nil until its bundle is there.
  Run(R"(
    expect(Localize.GetFont("NotoSansThai-Bold").name, "Bold")
    expect(Localize.GetFont("notosans-bold"), nil)
    for name, type in pairs({["Money SDF_TH"] = 16, ["Money SDF_Table"] = 4, ["League SDF_1"] = 1}) do
      expect(Localize.GetMeshFontInfo(name)._type, type)
    end
    expect(Localize.GetMeshFontInfo("Spin SDF_TH"), nil)
    expect(Localize.IsNecessaryDownload(Language.Chinese), false)

    Localize.SelectLanguage(Language.Japanese)
    expect(Localize.IsNecessaryDownload(), true)
    expect(Localize.GetFont("NotoSans-Bold"), nil)
  )");

  SetGlobal("zip", Value(MakeZip({{"Gothic.json", R"(["wqy-microhei.ttc"])"},
                                  {"Japanese.json", R"({"components": {"FontInfoComponent": {
                                     "_fontInfoS": [["NotoSans_Bold", "Gothic"]]}}})"}})));
  // NotoSans-Bold gave nil a moment ago, so that miss must not be remembered. The bundle lists the
  // name with an underscore and it is asked for with a hyphen. Regular is not listed and stays
  // nil.
  Run(R"(
    local bundle = Engine.AssetBundle.FromBytes(zip)
    Ostrand.AssetBundles.AddAssetBundle("localization/japanese/font", bundle)
    expect(Localize.GetFont("NotoSans-Bold").name, "Gothic")
    expect(Localize.GetFont("NotoSans-Regular"), nil)
  )");
}

TEST_F(LocalizeManagerTest, OnlyChineseHasSpritesAndUnitWordsOfItsOwn) {
  Boot();
  // The request made in English must not reach the loader, or there would be two paths. Each limit
  // belongs to the lower unit: 1000 is still 千 and 1001 is already 萬. Negative numbers take the
  // lowest unit.
  Run(R"(
    local paths = {}
    function Assets_Load(path, type) paths[#paths + 1] = type == Engine.Sprite and path end
    Localize.GetSprite(2, "Icon")
    Localize.SelectLanguage(Language.ChineseTraditional)
    expect(Localize.GetSprite(2, "Icon"), nil)
    expect(paths, {"chinesetraditional/lobby/Icon_ChineseTraditional"})
    expect_error("3 is no LocalizationType", Localize.GetSprite, 3, "Icon")

    local units = {[-5] = "千", [1000] = "千", [1001] = "萬", [10000000] = "千萬", [1e14] = "兆",
                   [1e14 + 1] = "千兆", [math.maxinteger] = "千兆"}
    for number, word in pairs(units) do expect(Localize.GetChineseUnit(number), word) end
    Localize.SelectLanguage(Language.ChineseSimplified)
    expect(Localize.GetChineseUnit(10000001), "亿")
  )");
}

TEST_F(LocalizeManagerTest, OrdinalsFollowTheLanguage) {
  Boot();
  // Both functions must agree for these languages. English looks at the last two digits before the
  // last one, so 111 and 1013 take th but 101 takes st. In French, 21 takes e, not the er of 1.
  // Korean is where they part: one answers as in English, the other with the Korean word.
  Run(R"(
    local marks = {
      English = {"st", "nd", "rd", "th", [0] = "th", [-1] = "th", [11] = "th", [21] = "st",
                 [101] = "st", [111] = "th", [112] = "th", [1013] = "th", [123] = "rd"},
      German = {"st", [12] = "th"},
      French = {"er", "e", [21] = "e"},
      Swedish = {":a", ":a", ":e"},
      Espanol_Latinameriano = {"er", "do", "ro", "to"},
      Spanish = {".º"}, Italian = {"°"}, Indonesian = {"Ke-"}, Turkish = {"."},
    }
    for language, of in pairs(marks) do
      Localize.SelectLanguage(Language[language])
      for number, mark in pairs(of) do
        expect({Localize.GetOrdinalStr(number), LocalizeOrdinal.GetLocalizeOrdinal(number)},
               {mark, mark})
      end
    end
    Localize.SelectLanguage(Language.Korean)
    expect({Localize.GetOrdinalStr(1), LocalizeOrdinal.GetLocalizeOrdinal(1)}, {"st", "위"})
  )");
}

}  // namespace
}  // namespace rivelane
