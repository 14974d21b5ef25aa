/*
 * Decides for each position in a text whether a line may end there. FindLineBreaks first has
 * BreakBefore judge each position from the characters around it. It then cuts out the runs of Thai
 * and lets the libthai dictionary turn some of their IfTooLong entries into Allowed.
 */
#include "engine/text/line_breaks.h"

#include <algorithm>
#include <span>
#include <string>

#include <thai/thwbrk.h>

#include "base/immortal.h"

namespace rivelane {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

constexpr Range kInvisible[] = {
    {0x0000, 0x0008}, {0x000A, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD}, {0x200B, 0x200F},
    {0x2028, 0x202E}, {0x2060, 0x206F}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF},
};
constexpr Range kMarks[] = {
    {0x0300, 0x036F},                                      // Latin and Cyrillic
    {0x064B, 0x065F},                                      // Arabic
    {0x0E31, 0x0E31}, {0x0E33, 0x0E3A}, {0x0E47, 0x0E4E},  // Thai
    {0x3099, 0x309A},                                      // kana
};
// Korean is not among them: it has spaces, and wraps at those.
constexpr Range kWrittenWithoutSpaces[] = {
    {0x2E80, 0x312F}, {0x3190, 0x9FFF}, {0xF900, 0xFAFF}, {0xFF01, 0xFF9F}, {0x20000, 0x3FFFF},
};
constexpr Range kThai[] = {{0x0E01, 0x0E4F}};
// Longer than any sentence. The dictionary's time grows with the square of what it is given.
constexpr std::size_t kLongestThaiRun = 500;

constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr std::u32string_view kSpaces = U" \t\u3000";
constexpr std::u32string_view kDashes = U"-\u2010\u2013\u2014";
// The no-break space is in this set and the next, which holds both of its sides together.
constexpr std::u32string_view kNeverLast = U"([{$£¥€“‘（［｛〈《「『【〔＄￥\u00A0";
constexpr std::u32string_view kNeverFirst =
    U")]}!?,.:;%”’…‥）］｝〉》」』】〕、。，．：；！？％・ー～〜々ゝゞヽヾ"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ\u00A0";

bool IsInRanges(std::span<const Range> ranges, char32_t character) {
  return std::ranges::any_of(
      ranges, [=](Range range) { return character >= range.first && character <= range.last; });
}

// The order of the tests matters, as the first that fits wins. In "a  b" the second space gets
// Never and the b gets Allowed, so a line ends after all its spaces. `index` must be at least 1.
LineBreak BreakBefore(std::u32string_view text, std::size_t index) {
  const char32_t before = text[index - 1];
  // The end of the text acts as a space, so its entry is Never unless a line break comes just
  // before it.
  const char32_t after = index < text.size() ? text[index] : U' ';
  if (before == U'\n' || (before == U'\r' && after != U'\n')) return LineBreak::Required;
  if (IsSpace(after) || IsInvisible(after) || IsInRanges(kMarks, after)) return LineBreak::Never;
  if (IsSpace(before) || before == kZeroWidthSpace) return LineBreak::Allowed;
  if (IsIn(kNeverLast, before) || IsIn(kNeverFirst, after)) return LineBreak::IfTooLong;

  // A dash at the start of a word is a minus sign.
  const bool after_dash = IsIn(kDashes, before) && index >= 2 && !IsSpace(text[index - 2]);
  // One such neighbour is enough, so a line may also end between a Latin letter and a Chinese
  // character.
  const bool without_spaces =
      IsInRanges(kWrittenWithoutSpaces, before) || IsInRanges(kWrittenWithoutSpaces, after);
  return after_dash || without_spaces ? LineBreak::Allowed : LineBreak::IfTooLong;
}

struct ThaiDictionary {
  // Null asks libthai for its default dictionary.
  ThBrk* const words = th_brk_new(nullptr);
};

void AllowBreaksBetweenThaiWords(std::u32string_view run, std::span<LineBreak> breaks) {
  // The library takes a wide string that ends in a zero, which a view does not promise.
  const std::wstring text(run.begin(), run.end());
  std::vector<int> starts(run.size());
  starts.resize(th_brk_wc_find_breaks(Immortal<ThaiDictionary>().words, text.c_str(), starts.data(),
                                      starts.size()));
  for (const int start : starts) {
    // Only IfTooLong is raised, so a mark keeps its Never whatever the dictionary says.
    if (breaks[start] == LineBreak::IfTooLong) breaks[start] = LineBreak::Allowed;
  }
}

}  // namespace

std::vector<LineBreak> FindLineBreaks(std::u32string_view text) {
  // The result has one entry more than the text has characters.
  std::vector<LineBreak> breaks = {LineBreak::Never};
  for (std::size_t index = 1; index <= text.size(); ++index) {
    breaks.push_back(BreakBefore(text, index));
  }

  // For "a" and three Thai letters, the first pass finds no run and the second finds the one from
  // 1 up to 4.
  for (std::size_t start = 0, end = 0; start < text.size(); start = ++end) {
    while (end < text.size() && end - start < kLongestThaiRun && IsInRanges(kThai, text[end]))
      ++end;
    if (end == start) continue;
    // The subspan starts where the run does, so positions in the run serve as indices into it.
    AllowBreaksBetweenThaiWords(text.substr(start, end - start), std::span(breaks).subspan(start));
  }
  return breaks;
}

bool IsSpace(char32_t character) { return IsIn(kSpaces, character); }

bool IsInvisible(char32_t character) { return IsInRanges(kInvisible, character); }

}  // namespace rivelane
