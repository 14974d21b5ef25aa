/*
 * Splits a text into characters that each carry a size, an optional colour and a byte offset. Read
 * walks through the bytes once. At each '<' it offers the possible tag to two stacks of open tags,
 * and whatever neither takes goes through TakeCharacter as ordinary text.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <string>

#include <utf8.h>

#include "base/strings.h"

namespace rivelane {
namespace {

// Keeps the search for a '>' short in a text that is full of '<'.
constexpr std::size_t kMaxTagLength = 32;
constexpr char32_t kReplacementCharacter = 0xFFFD;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000000"},   {"blue", "#0000FF"},   {"brown", "#A52A2A"},  {"cyan", "#00FFFF"},
    {"gray", "#808080"},    {"green", "#008000"},  {"grey", "#808080"},   {"lime", "#00FF00"},
    {"magenta", "#FF00FF"}, {"orange", "#FFA500"}, {"purple", "#800080"}, {"red", "#FF0000"},
    {"silver", "#C0C0C0"},  {"white", "#FFFFFF"},  {"yellow", "#FFFF00"},
};

// Names match in lower case only, which works because Read lowers the tag first. Any other value
// goes to Color::Parse as it stands.
std::optional<Color> ParseColor(std::string_view value) {
  const auto* const named =
      std::ranges::find(kColorNames, value, [](auto row) { return row.first; });
  return Color::Parse(named == std::end(kColorNames) ? value : named->second);
}

std::optional<float> ParseSize(std::string_view value) {
  const std::optional<float> size = ParseNumber<float>(value);
  // Written as a negation so that NaN is refused along with negative sizes. Zero passes, and 5000
  // becomes 1000.
  if (!size || !(*size >= 0)) return std::nullopt;
  return std::min(*size, kMaxFontSize);
}

// The tags of one name that are open, innermost last.
template <class T>
class OpenTags {
 public:
  using Parser = std::optional<T> (*)(std::string_view);
  OpenTags(std::string_view name, Parser parse) : name_(name), parse_(parse) {}

  // `tag` is what stands between '<' and '>'. Gives whether it is one of these.
  bool Take(std::string_view tag) {
    if (tag.starts_with('/') && tag.substr(1) == name_) {
      // A closing tag with nothing open is still taken, and so is not shown.
      if (!values_.empty()) values_.pop_back();
      return true;
    }
    const std::size_t equals = tag.find('=');
    if (equals == std::string_view::npos || tag.substr(0, equals) != name_) return false;
    // Quotes are dropped, so size="26" reads as 26.
    const std::optional<T> value = parse_(ReplaceAll(tag.substr(equals + 1), "\"", ""));
    if (value) values_.push_back(*value);
    return value.has_value();
  }

  std::optional<T> Innermost() const {
    return values_.empty() ? std::nullopt : std::optional(values_.back());
  }

 private:
  std::string_view name_;
  Parser parse_;
  std::vector<T> values_;
};

// The length of the tag that `text` may begin with, or 0.
std::size_t TagLength(std::string_view text) {
  // "<size=26>" gives 9, brackets included. A '>' beyond the first 32 bytes does not count.
  if (!text.starts_with('<')) return 0;
  const std::size_t close = text.substr(0, kMaxTagLength).find('>');
  return close == std::string_view::npos ? 0 : close + 1;
}

// Removes one character from the front of `text`, which must not be empty. Broken input costs one
// byte at a time, so a three-byte sequence cut to two bytes gives two replacement characters.
char32_t TakeCharacter(std::string_view& text) {
  constexpr std::size_t kLongestSequence = 4;
  const std::string_view head = text.substr(0, kLongestSequence);
  // Only an error at the very front counts. The four bytes may end in the middle of a later
  // character, which does no harm here.
  const bool broken = utf8::find_invalid(head.begin(), head.end()) == head.begin();
  const char* next = text.data();
  const char32_t code = broken ? kReplacementCharacter : utf8::unchecked::next(next);
  text.remove_prefix(broken ? 1 : next - text.data());
  return code;
}

std::vector<StyledCharacter> Read(std::string_view text, float size, bool with_tags) {
  // With a stack for each kind, tags need not nest: in "<size=9><color=red>a</size>b</color>" the
  // b is red at the default size.
  OpenTags<float> sizes("size", ParseSize);
  OpenTags<Color> colors("color", ParseColor);
  std::vector<StyledCharacter> characters;
  // The offset for the next character. In "a<size=9>b</size>c" the offsets are 0, 1 and 17: b
  // counts from its opening tag, c from after the closing one.
  std::size_t start = 0;

  for (std::string_view rest = text; !rest.empty() && characters.size() < kMaxTextLength;) {
    if (const std::size_t length = with_tags ? TagLength(rest) : 0) {
      // Leaves out both brackets, and lets <SIZE=26> work too.
      const std::string tag = ToLower(rest.substr(1, length - 2));
      if (sizes.Take(tag) || colors.Take(tag)) {
        // A closing tag belongs to the character before it.
        if (tag.starts_with('/') && start == text.size() - rest.size()) start += length;
        rest.remove_prefix(length);
        continue;
      }
    }
    characters.push_back(
        {TakeCharacter(rest), start, sizes.Innermost().value_or(size), colors.Innermost()});
    start = text.size() - rest.size();
  }
  return characters;
}

}  // namespace

std::vector<StyledCharacter> ReadRichText(std::string_view text, float size) {
  return Read(text, size, true);
}

std::vector<StyledCharacter> ReadPlainText(std::string_view text, float size) {
  return Read(text, size, false);
}

}  // namespace rivelane
