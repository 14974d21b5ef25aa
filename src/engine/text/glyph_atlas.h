// The pictures of glyphs, each rasterised once for each size and packed into shared textures.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "base/shared.h"
#include "engine/pictures/texture.h"
#include "engine/text/font_face.h"

namespace rivelane {

struct GlyphPicture {
  Shared<Texture> page;  // White, with the glyph in its alpha. None for a glyph without ink.
  Rect source;           // In the page's texture coordinates.
  Rect area;             // In pixels from the pen.
};

class GlyphAtlas {
 public:
  static constexpr int kMaxPixelsPerEm = 256;

  // The one that every text draws from.
  static GlyphAtlas& Global();

  // A picture stays good for as long as it is held, even after the atlas has let go of its page.
  GlyphPicture PictureOf(const Glyph& glyph, int pixels_per_em);

  std::uint64_t GlyphsRasterized() const { return rasterized_; }

 private:
  // A row of the newest page, for glyphs of about one height.
  struct Shelf {
    glm::ivec2 next{};
    int height = 0;
  };

  GlyphPicture Store(const GlyphBitmap& bitmap);
  // Gives the bottom left corner of a free place on the newest page.
  glm::ivec2 Reserve(glm::ivec2 size);
  void TurnPage();

  // By face, glyph, size and thickening.
  std::map<std::tuple<std::uint64_t, unsigned, int, bool>, GlyphPicture> pictures_;
  Shared<Texture> page_;
  std::vector<Shelf> shelves_;
  int page_count_ = 0;
  std::uint64_t rasterized_ = 0;
};

}  // namespace rivelane
