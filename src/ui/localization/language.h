// The languages of the interface. Saved choices and scripts rely on the numbers, which up to
// Unknown are those of the phone's SystemLanguage.
#pragma once

#include <string_view>

namespace rivelane {

// clang-format off
enum class Language {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
  Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian,
  Vietnamese, ChineseSimplified, ChineseTraditional,
  Unknown,  // Not chosen yet.
  Malaysian, Espanol_Latinameriano,
  Max,
};
// clang-format on

// A number that is no language counts as English.
constexpr Language OrEnglish(Language language) {
  return language >= Language::Afrikaans && language < Language::Max ? language : Language::English;
}

// As it is declared above. Bundles, font objects and sprites are named after it.
std::string_view NameOf(Language language);

struct VQM {
  // Those that the game has texts for, in the order in which it offers them.
  // clang-format off
  static constexpr Language SupportLanguage[] = {
      Language::English, Language::German, Language::Spanish, Language::Espanol_Latinameriano,
      Language::French, Language::Italian, Language::ChineseSimplified,
      Language::ChineseTraditional, Language::Portuguese, Language::Malaysian,
      Language::Indonesian, Language::Turkish, Language::Russian, Language::Korean,
      Language::Arabic, Language::Thai, Language::Japanese, Language::Dutch, Language::Polish,
      Language::Norwegian, Language::Swedish, Language::Danish, Language::Estonian,
      Language::Latvian, Language::Lithuanian, Language::Finnish,
  };
  // clang-format on
};

}  // namespace rivelane
