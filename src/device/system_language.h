// The language that the phone is set to. Scripts and saved choices rely on the numbers.
#pragma once

#include <string_view>

namespace rivelane {

// clang-format off
enum class SystemLanguage {
  // The numbers follow from the order, from Afrikaans = 0 through English = 10 to Unknown = 42. An
  // entry put in or moved shifts those after it, and with them the meaning of stored numbers.
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
  Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian,
  // Unknown has to stay last: the assertion below takes its number plus one, 43, as the count of
  // names. It compares only the count, so two names swapped in the table would go unnoticed.
  Vietnamese, ChineseSimplified, ChineseTraditional, Unknown,
};

// By number.
inline constexpr std::string_view kSystemLanguageNames[] = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech",
    "Danish", "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek",
    "Hebrew", "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian",
    "Lithuanian", "Norwegian", "Polish", "Portuguese", "Romanian", "Russian", "SerboCroatian",
    "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese",
    "ChineseSimplified", "ChineseTraditional", "Unknown",
};
// clang-format on

static_assert(std::size(kSystemLanguageNames) == static_cast<int>(SystemLanguage::Unknown) + 1);

}  // namespace rivelane
