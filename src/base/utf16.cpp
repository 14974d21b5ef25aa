/*
 * Converts between UTF-8 and UTF-16, mending broken text on the way. The unchecked converters of
 * utfcpp trust their input, so ToUtf16 first runs ToValidUtf8, and ToUtf8 swaps each lone
 * surrogate for U+FFFD.
 */
#include "base/utf16.h"

#include <iterator>

#include <utf8.h>

namespace rivelane {
namespace {

// Order matters: D83D DE00 is a pair, DE00 D83D is two lone surrogates.
bool StartsWithPair(std::u16string_view units) {
  constexpr char16_t kFirstTrail = 0xDC00;
  return units.size() >= 2 && IsSurrogate(units[0]) && IsSurrogate(units[1]) &&
         units[0] < kFirstTrail && units[1] >= kFirstTrail;
}

}  // namespace

std::string ToValidUtf8(std::string_view text) {
  if (utf8::is_valid(text.begin(), text.end())) return std::string(text);

  // utfcpp throws where the text ends inside a character. One more letter makes that an ordinary
  // broken sequence.
  const std::string closed = std::string(text) + ' ';
  std::string valid;
  utf8::replace_invalid(closed.begin(), closed.end(), std::back_inserter(valid), kReplacement);
  // Removes the added space, which is valid by itself and so is still the last byte.
  valid.pop_back();
  return valid;
}

std::u16string ToUtf16(std::string_view text) {
  const std::string valid = ToValidUtf8(text);
  std::u16string units;
  utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
  return units;
}

std::string ToUtf8(std::u16string_view units) {
  std::string text;
  while (!units.empty()) {
    const std::size_t count = StartsWithPair(units) ? 2 : 1;
    const bool lone = count == 1 && IsSurrogate(units[0]);
    // A lone unit is replaced before conversion, which would otherwise take the next unit as its
    // trail: D83D 0041 gives U+FFFD and "A".
    const char16_t* const first = lone ? &kReplacement : units.data();
    utf8::unchecked::utf16to8(first, first + count, std::back_inserter(text));
    units.remove_prefix(count);
  }
  return text;
}

std::size_t Utf16Length(std::string_view text) { return ToUtf16(text).size(); }

}  // namespace rivelane
