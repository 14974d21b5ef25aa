#include "engine/text/shaping.h"

#include <algorithm>
#include <string>

namespace rivelane {
namespace {

constexpr int kSpacesPerTab = 4;

// Thai. A consonant may carry a vowel above or below it, and a tone mark on top of all.
constexpr std::u32string_view kVowelsAbove = U"\u0E31\u0E34\u0E35\u0E36\u0E37\u0E47\u0E4D\u0E4E";
constexpr std::u32string_view kVowelsBelow = U"\u0E38\u0E39\u0E3A";
constexpr std::u32string_view kToneMarks = U"\u0E48\u0E49\u0E4A\u0E4B\u0E4C";
constexpr std::u32string_view kTallConsonants = U"ปฝฟฬ";
constexpr char32_t kPlainConsonant = U'ก';
// Sara am is drawn as a ring over the consonant before it, and sara aa.
constexpr char32_t kSaraAm = 0x0E33;
constexpr char32_t kRing = 0x0E4D;
constexpr char32_t kSaraAa = 0x0E32;
// Two consonants give up their tails to a vowel. By custom, fonts have those forms at these codes.
constexpr std::pair<char32_t, char32_t> kTailless[] = {{U'ฐ', 0xF700}, {U'ญ', 0xF70F}};

// In ems: between stacked marks, and from a tall consonant's right edge to the marks beside it.
constexpr float kMarkGap = 0.045F;
constexpr float kStemClearance = 0.16F;

class Shaper {
 public:
  explicit Shaper(const Font& font) : font_(font) {}

  void Add(const StyledCharacter& character, LineBreak break_before) {
    ShapedGlyph next{character, break_before};
    if (IsInvisible(character.code)) {
      base_.reset();
      row_.push_back(next);
    } else if (character.code == kSaraAm && base_) {
      AddSaraAm(next);
    } else if (IsMarkAbove(character.code) && base_) {
      AddAbove(next);
    } else if (IsIn(kVowelsBelow, character.code) && base_) {
      AddBelow(next);
    } else {
      AddBase(next);
    }
  }

  std::vector<ShapedGlyph> TakeRow() { return std::move(row_); }

 private:
  static bool IsMarkAbove(char32_t code) {
    return IsIn(kVowelsAbove, code) || IsIn(kToneMarks, code);
  }

  void AddBase(ShapedGlyph next) {
    const char32_t code = next.character.code;
    const Glyph& glyph = font_.GlyphOf(code == U'\t' ? U' ' : code);
    next.glyph = &glyph;
    next.advance = glyph.advance * next.character.size * (code == U'\t' ? kSpacesPerTab : 1);
    if (!row_.empty()) Kern(row_.back(), next);

    base_ = row_.size();
    // Marks stand beside the stem of a tall consonant, as low as on any other.
    top_ = (IsIn(kTallConsonants, code) ? font_.GlyphOf(kPlainConsonant) : glyph).ink.Max().y;
    row_.push_back(next);
  }

  static void Kern(ShapedGlyph& left, const ShapedGlyph& right) {
    if (left.glyph == nullptr || left.glyph->face != right.glyph->face) return;
    left.advance += left.glyph->face->Kerning(*left.glyph, *right.glyph) *
                    std::min(left.character.size, right.character.size);
  }

  void AddAbove(ShapedGlyph mark) {
    mark.glyph = &font_.GlyphOf(mark.character.code);
    const Rect& ink = mark.glyph->ink;
    Vector2 shift(0, top_ + kMarkGap - ink.y);
    top_ += kMarkGap + ink.height;

    if (const ShapedGlyph& base = row_[*base_]; IsIn(kTallConsonants, base.character.code)) {
      const float stem = base.glyph->ink.Max().x - base.glyph->advance;
      shift.x = std::min(0.0F, stem - kStemClearance - ink.Max().x);
    }
    mark.shift = shift * mark.character.size;
    row_.push_back(mark);
  }

  void AddBelow(ShapedGlyph mark) {
    ShapedGlyph& base = row_[*base_];
    for (const auto& [consonant, tailless] : kTailless) {
      if (base.character.code != consonant) continue;
      const Glyph& form = font_.GlyphOf(tailless);
      if (form.face == base.glyph->face && form.index != 0) base.glyph = &form;
    }
    mark.glyph = &font_.GlyphOf(mark.character.code);
    mark.shift.y = std::min(0.0F, base.glyph->ink.y) * mark.character.size;
    row_.push_back(mark);
  }

  // The ring goes under a tone mark, although the text has the tone mark first.
  void AddSaraAm(ShapedGlyph vowel) {
    std::optional<ShapedGlyph> tone;
    if (row_.size() > *base_ + 1 && IsIn(kToneMarks, row_.back().character.code)) {
      tone = row_.back();
      row_.pop_back();
      top_ -= kMarkGap + tone->glyph->ink.height;
    }
    vowel.character.code = kRing;
    AddAbove(vowel);
    if (tone) AddAbove(*tone);
    vowel.character.code = kSaraAa;
    vowel.break_before = LineBreak::Never;
    AddBase(vowel);
  }

  const Font& font_;
  std::vector<ShapedGlyph> row_;
  std::optional<std::size_t> base_;  // The last glyph that can carry marks.
  float top_ = 0;                    // Of that glyph and its marks so far, in ems.
};

}  // namespace

std::vector<ShapedGlyph> Shape(std::span<const StyledCharacter> characters, std::size_t end_offset,
                               const Font& font) {
  if (characters.empty()) return {};
  std::u32string codes;
  for (const StyledCharacter& character : characters) codes += character.code;
  const std::vector<LineBreak> breaks = FindLineBreaks(codes);

  Shaper shaper(font);
  for (std::size_t index = 0; index < characters.size(); ++index) {
    shaper.Add(characters[index], breaks[index]);
  }
  shaper.Add({.offset = end_offset, .size = characters.back().size}, breaks.back());
  return shaper.TakeRow();
}

}  // namespace rivelane
