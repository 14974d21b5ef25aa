/*
 * Settles the language and answers what depends on it: texts, fonts, sprites, units and ordinals.
 * The language and both caches sit in one Immortal Localization. CurrentLanguage fills the
 * language on first use, from the saved choice, the phone or its country, and SelectLanguage
 * replaces, saves and announces it. Texts and sprites are asked of the scripts; fonts come from a
 * bundle or from the built-in object.
 */
#include "ui/localization/localize_manager.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/immortal.h"
#include "base/strings.h"
#include "device/phone.h"
#include "engine/core/player_prefs.h"
#include "engine/pictures/sprite.h"
#include "foundation/assets/assets.h"
#include "foundation/debug.h"
#include "foundation/messenger.h"
#include "host/lua.h"
#include "ui/localization/ordinals.h"

namespace rivelane {
namespace {

constexpr int kNothingSaved = -1;
constexpr std::string_view kBuiltInFonts = "English";
constexpr std::string_view LocalizationTypeStrings[] = {"common", "ingame", "lobby"};

// These load a bundle of their own; the other languages share the built-in font object.
constexpr Language kWithFontBundle[] = {Language::Arabic, Language::Japanese, Language::Thai,
                                        Language::ChineseSimplified, Language::ChineseTraditional};

struct ChineseUnit {
  std::int64_t limit;
  std::string_view simplified;
  std::string_view traditional;
};

// A number's unit word is that of the first row whose limit holds it.
constexpr ChineseUnit kChineseUnits[] = {
    {1'000, "千", "千"},
    {1'000'000, "万", "萬"},
    {10'000'000, "千万", "千萬"},
    {10'000'000'000, "亿", "億"},
    {100'000'000'000, "千亿", "千億"},
    {100'000'000'000'000, "兆", "兆"},
    {std::numeric_limits<std::int64_t>::max(), "千兆", "千兆"},
};

struct FontLists {
  std::vector<FontInfo> plain;
  std::vector<MeshFontInfo> mesh;
};

// Texts are cached per key and language, so a change of language needs no clearing.
struct Localization {
  Language currentLanguage = Language::Unknown;
  std::map<std::pair<int, Language>, std::string> CachedTexts;
  std::map<Language, FontLists> CachedFonts;
};

// The last resort when the phone's language is Unknown. A failing call into the platform is logged
// and ends in English.
Language LanguageOfCountry() {
  try {
    const auto activity = Phone::Get().runtime->CurrentActivity();
    if (activity->Call<std::string>("getISO3Country") == "MYS") return Language::Malaysian;
  } catch (const std::exception& error) {
    Debug::Log(error);
  }
  return Language::English;
}

// The current language's. Null while its font object is missing, which is not remembered.
const FontLists* LoadFont() {
  auto& cache = Immortal<Localization>().CachedFonts;
  const Language language = LocalizeManager::CurrentLanguage();
  // The pointer stays good while other languages are added, since std::map does not move its
  // elements, and ClearCache leaves the fonts alone.
  if (const auto known = cache.find(language); known != cache.end()) return &known->second;

  const Shared<Template> object = LocalizeManager::IsNecessaryDownload()
                                      ? Assets::LoadAssetBundle<Template>(
                                            LocalizeManager::GetAssetBundleName(), NameOf(language))
                                      : Assets::Load<Template>(kBuiltInFonts);
  const auto* info = object ? object->Root().PeekComponent<FontInfoComponent>() : nullptr;
  if (!info) return nullptr;
  return &(cache[language] = {info->GetFontInfoS(), info->GetMeshFontInfoS()});
}

template <class Info, class Type>
std::optional<Info> FirstOfType(const std::vector<Info>& list, Type type) {
  const auto found = std::ranges::find(list, type, &Info::_type);
  return found == list.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

std::string_view FolderOf(LocalizationType type) {
  const auto index = static_cast<int>(type);
  // Checked before indexing, since a cast can put any number into the enumeration: 2 is lobby, 3
  // throws.
  if (index < 0 || index >= std::ssize(LocalizationTypeStrings)) {
    throw OutOfRangeError(fmt::format("{} is no LocalizationType", index));
  }
  return LocalizationTypeStrings[index];
}

Language LocalizeManager::CurrentLanguage() {
  // A reference, so that the answer is remembered. When a saved Korean is replaced, SelectLanguage
  // writes English here before announcing it, so a receiver that asks for the language does not
  // start the search again.
  Language& current = Immortal<Localization>().currentLanguage;
  if (current == Language::Unknown) current = GetSelectedLanguage();
  return current;
}

bool LocalizeManager::IsChinese() {
  const Language language = CurrentLanguage();
  return language == Language::ChineseSimplified || language == Language::ChineseTraditional;
}

Language LocalizeManager::GetSelectedLanguage() {
  // A stored Unknown is no choice either.
  if (const int saved = PlayerPrefs::GetInt(selected_language_key, kNothingSaved);
      saved != kNothingSaved && saved != static_cast<int>(Language::Unknown)) {
    // A saved number outside the list, such as -5, becomes English here but stays saved as it is.
    const Language language = OrEnglish(static_cast<Language>(saved));
    if (language != Language::Korean) return language;
    SelectLanguage(Language::English);
    return Language::English;
  }

  const auto language = static_cast<Language>(Phone::Get().hardware->Language());
  if (language == Language::Korean) return Language::English;
  return language == Language::Unknown ? LanguageOfCountry() : language;
}

void LocalizeManager::SelectLanguage(Language language) {
  // Unknown lies below Max, so it passes through here and has to be caught next.
  language = OrEnglish(language);
  // It means that none has been chosen yet.
  if (language == Language::Unknown) return;
  // Set before anything is announced, because receivers such as LocalizeTextComponent ask
  // CurrentLanguage for the new one.
  if (std::exchange(Immortal<Localization>().currentLanguage, language) == language) return;

  PlayerPrefs::SetInt(selected_language_key, static_cast<int>(language));
  PlayerPrefs::Save();
  Messenger::Global().Publish<ChangedLanguageEvent>();
  Lua::Call("Messenger.Publish", "Localize.OnChangedLanguage");
}

std::string LocalizeManager::GetText(int key) {
  auto& cache = Immortal<Localization>().CachedTexts;
  const Language language = CurrentLanguage();
  if (const auto known = cache.find({key, language}); known != cache.end()) return known->second;

  const Value answer = Lua::Call("Datas_GetText", key, language);
  if (answer.IsNil()) return {};
  return cache[{key, language}] = answer.As<std::string>();
}

void LocalizeManager::ClearCache() { Immortal<Localization>().CachedTexts.clear(); }

bool LocalizeManager::IsNecessaryDownload(Language language) {
  return std::ranges::count(kWithFontBundle, language) > 0;
}

// For Japanese this is localization/japanese/font; the object loaded from it keeps the capital,
// Japanese.
std::string LocalizeManager::GetAssetBundleName(Language language) {
  return fmt::format("localization/{}/font", ToLower(NameOf(language)));
}

// Null without a font object, and also when its list has no font of that type.
Shared<Font> LocalizeManager::GetFont(std::string_view fontName) {
  const FontLists* fonts = LoadFont();
  const auto info = fonts ? FirstOfType(fonts->plain, FontTypeOf(fontName)) : std::nullopt;
  return info ? info->_font : nullptr;
}

std::optional<MeshFontInfo> LocalizeManager::GetMeshFontInfo(std::string_view fontName) {
  const FontLists* fonts = LoadFont();
  return fonts ? FirstOfType(fonts->mesh, MeshFontTypeOf(fontName)) : std::nullopt;
}

Shared<Sprite> LocalizeManager::GetSprite(LocalizationType localizationType,
                                          std::string_view spriteName) {
  if (!IsChinese()) return nullptr;
  const std::string_view language = NameOf(CurrentLanguage());
  // A lobby sprite named title gives chinesesimplified/lobby/title_ChineseSimplified: the language
  // is lowered in the folder but not in the suffix.
  const std::string path = fmt::format("{}/{}/{}_{}", ToLower(language), FolderOf(localizationType),
                                       spriteName, language);
  return Lua::Call("Assets_Load", path, reflect::TypeOf<Sprite>()).As<Shared<Sprite>>();
}

std::string_view LocalizeManager::GetChineseUnit(std::int64_t number) {
  // Finds the first row whose limit is not below the number: 1,000 still gets the first, 1,001 the
  // second. The rows must ascend, and the last limit is the largest int64, so there is always a
  // row to dereference. Negative numbers fall into the first.
  const ChineseUnit& unit =
      *std::ranges::lower_bound(kChineseUnits, number, {}, &ChineseUnit::limit);
  // Any language other than ChineseSimplified gets the traditional word.
  return CurrentLanguage() == Language::ChineseSimplified ? unit.simplified : unit.traditional;
}

std::string_view LocalizeManager::GetOrdinalStr(int number) {
  return OrdinalIn(CurrentLanguage(), number);
}

}  // namespace rivelane
