/*
 * Finds the glyph for a character in the first face that has it, and remembers the answer.
 */
#include "engine/text/font.h"

#include "base/errors.h"

namespace rivelane {

Font::Font(std::vector<Shared<FontFace>> faces) : faces_(std::move(faces)) {
  if (faces_.empty()) throw ArgumentError("a font needs at least one file");
  missing_ = FirstFace().MissingGlyph();
}

const Glyph& Font::GlyphOf(char32_t character) const {
  if (const auto known = glyphs_.find(character); known != glyphs_.end()) return known->second;
  for (const auto& face : faces_) {
    std::optional<Glyph> glyph = face->Find(character);
    if (!glyph) continue;
    // A regular face that fills in for a bold first one is thickened to match it.
    glyph->thickened = FirstFace().IsBold() && !face->IsBold();
    return glyphs_[character] = *glyph;
  }
  return missing_;
}

}  // namespace rivelane
