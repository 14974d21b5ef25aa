/*
 * Finds the mark for a rank. A language in kRules is answered by its own row, any other by the
 * English rule, which is kept apart because it looks at the last digit rather than the whole
 * number.
 */
#include "ui/localization/ordinals.h"

#include <algorithm>
#include <array>

#include "ui/localization/localize_manager.h"

namespace rivelane {
namespace {

struct Rule {
  Language language;
  std::string_view usual;
  std::array<std::string_view, 3> from_one{};  // For 1, 2 and 3, where they differ from the usual.

  std::string_view For(int number) const {
    const bool special = number >= 1 && number <= std::ssize(from_one);
    // An empty entry also means the usual mark: French lists only the first, so 1 gives er and 2
    // gives e.
    return special && !from_one[number - 1].empty() ? from_one[number - 1] : usual;
  }
};

constexpr Rule kEnglish{Language::English, "th", {"st", "nd", "rd"}};

constexpr Rule kRules[] = {
    {Language::Arabic, "."},          {Language::Danish, "."},
    {Language::Dutch, "e"},           {Language::Espanol_Latinameriano, "to", {"er", "do", "ro"}},
    {Language::Estonian, "."},        {Language::Finnish, "."},
    {Language::French, "e", {"er"}},  {Language::Indonesian, "Ke-"},
    {Language::Italian, "\u00B0"},  // The degree sign.
    {Language::Latvian, "."},         {Language::Lithuanian, "as"},
    {Language::Norwegian, "."},       {Language::Polish, "."},
    {Language::Portuguese, "\u00BA"},  // The masculine ordinal indicator.
    {Language::Spanish, ".\u00BA"},   {Language::Swedish, ":e", {":a", ":a"}},
    {Language::Turkish, "."},
};

}  // namespace

std::string_view OrdinalIn(Language language, int number) {
  const auto* const rule = std::ranges::find(kRules, language, &Rule::language);
  if (rule != std::end(kRules)) return rule->For(number);

  // English goes by the last digit, except in the teens of any hundred.
  const bool teens = number % 100 / 10 == 1;
  // 112 counts as a teen, since 112 % 100 / 10 is 1, and gets th; 22 goes by its last 2 and gets
  // nd.
  return teens ? kEnglish.usual : kEnglish.For(number % 10);
}

std::string_view LocalizeOrdinalHelper::GetLocalizeOrdinal(int number) {
  const Language language = LocalizeManager::CurrentLanguage();
  // GetSelectedLanguage never answers Korean, so it is current only after SelectLanguage was given
  // it.
  return language == Language::Korean ? "위" : OrdinalIn(language, number);
}

}  // namespace rivelane
