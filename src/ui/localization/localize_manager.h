// Keeps the language of the interface, announces its changes, and looks up what depends on it. The
// texts themselves are the scripts'. The language and the caches outlive a restart of the scripts.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/localization/font_info.h"
#include "ui/localization/language.h"

namespace rivelane {

class Sprite;

// The folder of a localized asset.
enum class LocalizationType { common, ingame, lobby };

// Throws OutOfRangeError for a number that is no folder.
std::string_view FolderOf(LocalizationType type);

class LocalizeManager {
 public:
  // Published on Messenger::Global.
  struct ChangedLanguageEvent {};

  static constexpr const char* selected_language_key = "selected_language_key";

  // The first call takes it from GetSelectedLanguage.
  static Language CurrentLanguage();
  static bool IsChinese();

  // The saved choice, else the phone's language, else a guess from its country. Never Korean: where
  // that was saved, this selects English in its place.
  static Language GetSelectedLanguage();
  // Saves a new language, and tells the host's components and then the scripts. Unknown is no
  // language, and changes nothing.
  static void SelectLanguage(Language language);

  // From the scripts' "Datas_GetText". Empty if they have none, and then they are asked again.
  static std::string GetText(int key);
  static void ClearCache();

  // Whether the language's fonts come in a bundle, and the path of that bundle.
  static bool IsNecessaryDownload(Language language = CurrentLanguage());
  static std::string GetAssetBundleName(Language language = CurrentLanguage());

  // The current language's font of the same family as the named one, if it has one.
  static Shared<Font> GetFont(std::string_view fontName);
  static std::optional<MeshFontInfo> GetMeshFontInfo(std::string_view fontName);
  static FontType GetFontType(std::string_view fontName) { return FontTypeOf(fontName); }

  // From the scripts' "Assets_Load". Only the two Chinese languages have sprites of their own.
  static Shared<Sprite> GetSprite(LocalizationType localizationType, std::string_view spriteName);

  static std::string_view GetChineseUnit(std::int64_t number);
  // What goes after the number, or in Indonesian before it.
  static std::string_view GetOrdinalStr(int number);
};

}  // namespace rivelane
