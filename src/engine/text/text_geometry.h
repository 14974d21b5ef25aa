// A laid-out text made ready for one scale: each glyph as a picture of the size that it has on the
// screen, so that drawing copies pixels and never stretches them.
#pragma once

#include <span>
#include <vector>

#include "engine/drawing/painter.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace rivelane {

class TextGeometry {
 public:
  TextGeometry(std::span<const PlacedGlyph> glyphs, float pixels_per_unit);

  // Whether it is still sharp at that scale.
  bool Suits(float pixels_per_unit) const;

  // A color tag replaces `color`, except that it fades with it.
  void Draw(Painter& painter, Color color) const;

 private:
  struct Piece {
    GlyphPicture picture;
    Rect area;  // In the text's own space.
    std::optional<Color> color;
  };

  float pixels_per_unit_;
  std::vector<Piece> pieces_;
};

}  // namespace rivelane
