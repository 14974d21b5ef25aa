// A list of font files that are tried glyph by glyph, so that one font can cover every language.
#pragma once

#include <unordered_map>
#include <vector>

#include "base/shared.h"
#include "engine/assets/asset.h"
#include "engine/text/font_face.h"

namespace rivelane {

class Font : public Asset {
 public:
  // Throws ArgumentError if there are no faces.
  explicit Font(std::vector<Shared<FontFace>> faces);

  // From the first face that has the character.
  const Glyph& GlyphOf(char32_t character) const;
  // It gives the font its weight and the least height of a line.
  const FontFace& FirstFace() const { return *faces_.front(); }

 private:
  std::vector<Shared<FontFace>> faces_;
  Glyph missing_;
  mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

// The font of a mesh text. Its file is that of any other font.
class MeshFont : public Font {
  using Font::Font;
};

}  // namespace rivelane
