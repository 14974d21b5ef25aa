/*
 * Gives scripts substrings, unit lists and emoji handling by converting UTF-8 to UTF-16, working
 * on the units, and converting back where a text is returned.
 */
#include "app/helpers/text_helpers.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/utf16.h"

namespace rivelane {

std::string String_Substring(std::string_view text, int start, int length) {
  const std::u16string units = ToUtf16(text);
  // Subtracting avoids the overflow that start + length could have. In a text of 5 units, start 3
  // allows length 2 but not 3.
  if (start < 0 || length < 0 || length > std::ssize(units) - start) {
    throw OutOfRangeError(
        fmt::format("{} units from {} are not inside a text of {}", length, start, units.size()));
  }
  return ToUtf8(units.substr(start, length));
}

std::vector<char16_t> StringToArray(std::string_view text) {
  const std::u16string units = ToUtf16(text);
  return {units.begin(), units.end()};
}

bool String_HaveEmojis(std::string_view text) {
  return std::ranges::any_of(ToUtf16(text), IsSurrogate);
}

std::string String_RemoveEmoji(std::string_view text) {
  std::u16string units = ToUtf16(text);
  // Both halves of a pair are surrogates, so a pair goes as a whole.
  std::erase_if(units, IsSurrogate);
  return ToUtf8(units);
}

}  // namespace rivelane
