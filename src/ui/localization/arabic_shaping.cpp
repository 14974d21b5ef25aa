#include "ui/localization/arabic_shaping.h"

#include <algorithm>
#include <vector>

#include <fribidi.h>
#include <utf8.h>

#include "base/errors.h"
#include "base/utf16.h"
#include "engine/text/rich_text.h"

namespace rivelane {
namespace {

constexpr std::u32string_view kLineEnds = U"\r\n";
constexpr std::u32string_view kTagStarts[] = {U"<color=", U"</color>", U"<size=", U"</size>"};
constexpr std::size_t kLongestTag = 32;
// It has no direction of its own.
constexpr FriBidiChar kStandInForTag = 0xFFFC;

bool IsArabic(char32_t character) { return character >= 0x0600 && character <= 0x06FF; }

bool IsDiacritic(char32_t character) {
  return IsArabic(character) && fribidi_get_bidi_type(character) == FRIBIDI_TYPE_NSM;
}

std::u32string Characters(std::string_view text) { return utf8::utf8to32(ToValidUtf8(text)); }

// The tag that `text` starts with, or nothing.
std::u32string_view LeadingTag(std::u32string_view text) {
  if (std::ranges::none_of(kTagStarts, [&](auto start) { return text.starts_with(start); })) {
    return {};
  }
  const std::size_t end = text.substr(0, kLongestTag).find_first_of(U"<>", 1);
  return end < text.size() && text[end] == U'>' ? text.substr(0, end + 1) : U"";
}

// Each line is turned by itself, so a tag that runs on is closed at its end and opened again on the
// next. `open` is that tag, or nothing.
std::u32string WithOwnTags(std::u32string_view line, std::u32string_view& open) {
  std::u32string whole = std::u32string(open).append(line);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const std::u32string_view tag = LeadingTag(line.substr(i));
    if (!tag.empty()) open = tag.starts_with(U"</") ? U"" : tag;
  }
  if (!open.empty()) whole += open.starts_with(U"<size") ? U"</size>" : U"</color>";
  return whole;
}

std::u32string ShapeLine(std::u32string_view line) {
  if (std::ranges::none_of(line, IsArabic)) return std::u32string(line);

  // FriBidi would take a tag apart, and turn "</color>" into "<color/>".
  std::vector<FriBidiChar> logical;
  std::vector<std::u32string_view> tags;  // One for each of those, empty for a plain character.
  while (!line.empty()) {
    const std::u32string_view tag = LeadingTag(line);
    if (!IsDiacritic(line.front())) {
      logical.push_back(tag.empty() ? line.front() : kStandInForTag);
      tags.push_back(tag);
    }
    line.remove_prefix(std::max<std::size_t>(tag.size(), 1));
  }
  if (logical.empty()) return {};

  std::vector<FriBidiChar> visual(logical.size());
  std::vector<FriBidiStrIndex> origins(logical.size());
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  if (fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction,
                      visual.data(), nullptr, origins.data(), nullptr) == 0) {
    throw Error("a line of Arabic could not be shaped");
  }

  std::u32string shaped;
  for (std::size_t i = 0; i < visual.size(); ++i) {
    if (const std::u32string_view tag = tags[origins[i]]; !tag.empty()) {
      shaped += tag;
    } else if (visual[i] != FRIBIDI_CHAR_FILL) {  // What is left of a letter in a ligature.
      shaped += static_cast<char32_t>(visual[i]);
    }
  }
  return shaped;
}

}  // namespace

bool HasArabic(std::string_view text) { return std::ranges::any_of(Characters(text), IsArabic); }

std::string ShapeArabic(std::string_view text) {
  const std::u32string characters = Characters(text);
  std::u32string_view rest = std::u32string_view(characters).substr(0, kMaxTextLength);
  std::u32string shaped;
  std::u32string_view open_tag;
  for (std::size_t end = rest.find_first_of(kLineEnds); end < rest.size();
       end = rest.find_first_of(kLineEnds)) {
    // The spaces at a break take no room there, but would at the line's left.
    const std::u32string_view line = rest.substr(0, end);
    shaped += ShapeLine(WithOwnTags(line.substr(0, line.find_last_not_of(U' ') + 1), open_tag));
    shaped += rest[end];
    rest.remove_prefix(end + 1);
  }
  return utf8::utf32to8(shaped + ShapeLine(WithOwnTags(rest, open_tag)));
}

}  // namespace rivelane
