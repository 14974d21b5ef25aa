#include "engine/text/text_geometry.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/numbers.h"

namespace rivelane {
namespace {

// The pixels that the glyphs of one text may take up. Beyond that it is stretched after all.
constexpr float kPixelBudget = 4096 * 4096;

float AffordableScale(std::span<const PlacedGlyph> glyphs) {
  std::set<std::pair<const Glyph*, float>> seen;
  float area = 0;
  for (const PlacedGlyph& placed : glyphs) {
    if (!seen.emplace(placed.glyph, placed.size).second) continue;
    area += placed.glyph->ink.width * placed.glyph->ink.height * placed.size * placed.size;
  }
  return std::sqrt(kPixelBudget / std::max(area, 1.0F));
}

}  // namespace

TextGeometry::TextGeometry(std::span<const PlacedGlyph> glyphs, float pixels_per_unit)
    : pixels_per_unit_(pixels_per_unit) {
  const float scale = std::min(pixels_per_unit, AffordableScale(glyphs));
  for (const PlacedGlyph& placed : glyphs) {
    const int pixels_per_em =
        std::min(Truncate<int>(std::round(placed.size * scale)), GlyphAtlas::kMaxPixelsPerEm);
    if (pixels_per_em < 1) continue;
    const GlyphPicture picture = GlyphAtlas::Global().PictureOf(*placed.glyph, pixels_per_em);
    if (!picture.page) continue;

    // Half a pixel too large or too small is not worth a blur.
    const bool as_rasterized = std::abs(placed.size * pixels_per_unit - pixels_per_em) <= 0.5F;
    const float pixel = as_rasterized ? 1 / pixels_per_unit : placed.size / pixels_per_em;
    const Vector2 min = placed.pen + picture.area.Min() * pixel;
    const Vector2 size = picture.area.Size() * pixel;
    pieces_.push_back({picture, {min.x, min.y, size.x, size.y}, placed.color});
  }
}

bool TextGeometry::Suits(float pixels_per_unit) const {
  // The scale of a turning text wavers in its last digits.
  constexpr float kNoise = 1e-5F;
  return std::abs(pixels_per_unit - pixels_per_unit_) <= pixels_per_unit_ * kNoise;
}

void TextGeometry::Draw(Painter& painter, Color color) const {
  const Color fade{1, 1, 1, color.a};
  for (const Piece& piece : pieces_) {
    painter.Draw(*piece.picture.page, piece.area, piece.picture.source,
                 piece.color ? *piece.color * fade : color);
  }
}

}  // namespace rivelane
