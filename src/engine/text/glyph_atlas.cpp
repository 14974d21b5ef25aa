/*
 * Rasterises glyphs on demand and packs them into white pages whose alpha holds the shapes.
 * PictureOf answers from its map where it can, and otherwise has Store copy the new bitmap to a
 * place that Reserve finds. Reserve fills shelves from left to right and stacks them upwards, and
 * calls TurnPage when the newest page has no height left. Earlier pages are not filled any
 * further.
 */
#include "engine/text/glyph_atlas.h"

#include <utility>

#include "base/immortal.h"

namespace rivelane {
namespace {

// Small, because a renderer copies the whole page again when a glyph is added.
constexpr int kPageSide = 512;
// With so many pages the atlas starts afresh, which sheds the sizes that an animation went through.
constexpr int kMaxPages = 32;
// Keeps smooth scaling from picking up the next glyph.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;
// White even where it is clear, so Store need write only alpha, and smooth scaling blends no dark
// colour into the edges.
constexpr Pixel kClear{255, 255, 255, 0};

}  // namespace

GlyphAtlas& GlyphAtlas::Global() { return Immortal<GlyphAtlas>(); }

GlyphPicture GlyphAtlas::PictureOf(const Glyph& glyph, int pixels_per_em) {
  const std::tuple key(glyph.face->Id(), glyph.index, pixels_per_em, glyph.thickened);
  if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;

  ++rasterized_;
  const GlyphBitmap bitmap = glyph.face->Rasterize(glyph, pixels_per_em, kPageSide - 2 * kMargin);
  // A glyph without ink is remembered as an empty picture, so it is not rasterised again.
  const GlyphPicture picture = bitmap.coverage.empty() ? GlyphPicture() : Store(bitmap);
  // Entered only after Store, which may turn the page and clear the map.
  return pictures_[key] = picture;
}

GlyphPicture GlyphAtlas::Store(const GlyphBitmap& bitmap) {
  const glm::ivec2 corner = Reserve(bitmap.size + 2 * kMargin) + kMargin;
  // Fetched after Reserve, because that may have replaced the page.
  Bitmap& pixels = page_->EditPixels();
  auto coverage = bitmap.coverage.begin();
  // The first row of coverage goes to the highest y, as places count from the bottom.
  for (int y = bitmap.size.y - 1; y >= 0; --y) {
    for (int x = 0; x < bitmap.size.x; ++x) pixels.At(corner.x + x, corner.y + y).a = *coverage++;
  }

  const auto rect = [](Vector2 min, Vector2 size) { return Rect{min.x, min.y, size.x, size.y}; };
  return {.page = page_,
          .source = rect(Vector2(corner) / page_->Size(), Vector2(bitmap.size) / page_->Size()),
          .area = rect(bitmap.corner, bitmap.size)};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
  // Rounded up so that glyphs of similar height share a shelf: 17 becomes 24, and 16 stays 16.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  int top = 0;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.next.x + size.x <= kPageSide) {
      return std::exchange(shelf.next, shelf.next + glm::ivec2(size.x, 0));
    }
    top += shelf.height;
  }

  if (!page_ || top + height > kPageSide) {
    TurnPage();
    top = 0;
  }
  shelves_.push_back({.next = {size.x, top}, .height = height});
  return {0, top};
}

void GlyphAtlas::TurnPage() {
  if (page_count_ == kMaxPages) {
    pictures_.clear();
    page_count_ = 0;
  }
  page_ = MakeShared<Texture>(Bitmap(kPageSide, kPageSide, kClear));
  ++page_count_;
  shelves_.clear();
}

}  // namespace rivelane
