// Turns characters into a row of glyphs, strictly from left to right: it picks each glyph, kerns
// pairs and stacks the marks of Thai. Arabic must arrive in presentation forms and display order.
#pragma once

#include <span>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/line_breaks.h"
#include "engine/text/rich_text.h"

namespace rivelane {

struct ShapedGlyph {
  StyledCharacter character;
  LineBreak break_before = LineBreak::Never;
  const Glyph* glyph = nullptr;  // The font's. None for an invisible character.
  // Both in the units of the character's size.
  float advance = 0;
  Vector2 shift{};
};

// The row closes with an invisible entry that stands for the end of the text, at `end_offset`.
// No characters give no row.
std::vector<ShapedGlyph> Shape(std::span<const StyledCharacter> characters, std::size_t end_offset,
                               const Font& font);

}  // namespace rivelane
