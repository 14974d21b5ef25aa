// The mark that makes a number a rank: the "st" of 1st. It goes after the number, except in
// Indonesian.
#pragma once

#include <string_view>

#include "ui/localization/language.h"

namespace rivelane {

// A language without a rule of its own follows English. So does Korean here.
std::string_view OrdinalIn(Language language, int number);

struct LocalizeOrdinalHelper {
  // In the current language. Unlike LocalizeManager::GetOrdinalStr, it knows Korean.
  static std::string_view GetLocalizeOrdinal(int number);
};

namespace Helper::Math {

inline std::string_view GetOrdinalStr(int number) {
  return LocalizeOrdinalHelper::GetLocalizeOrdinal(number);
}

}  // namespace Helper::Math
}  // namespace rivelane
