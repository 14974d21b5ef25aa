/*
 * Opens font files with FreeType, measures their glyphs in ems and renders them to bitmaps. Find
 * gives a Glyph that carries its index in this face, and Kerning and Rasterize take that index
 * back. Measuring and rendering both load into the face's single glyph slot, so each load replaces
 * the last.
 */
#include "engine/text/font_face.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "base/errors.h"
#include "base/immortal.h"
#include "engine/text/installed_fonts.h"

namespace rivelane {
namespace {

// FreeType counts in 64ths of a pixel.
constexpr int kSubpixels = 64;
// How much wider, in ems, the strokes of a thickened glyph are.
constexpr float kThickening = 0.03F;

struct FreeType {
  FreeType() {
    if (FT_Init_FreeType(&library) != 0) throw Error("cannot start FreeType");
  }

  FT_Library library = nullptr;
  std::uint64_t faces_opened = 0;
  std::map<std::string, Shared<FontFace>> installed;
};

}  // namespace

FontFace::FontFace(std::string file, std::string_view location)
    : file_(std::move(file)), id_(++Immortal<FreeType>().faces_opened) {
  const bool opened = FT_New_Memory_Face(Immortal<FreeType>().library, AsBytes(file_).data(),
                                         std::ssize(file_), 0, &face_) == 0;
  if (opened && FT_IS_SCALABLE(face_) && face_->units_per_EM > 0) return;
  // The destructor does not run when the constructor throws, so the face is closed here.
  if (opened) FT_Done_Face(face_);
  throw FormatError(fmt::format("{} is not an outline font", location));
}

FontFace::~FontFace() { FT_Done_Face(face_); }

Shared<FontFace> FontFace::Installed(const std::string& file_name) {
  auto& installed = Immortal<FreeType>().installed;
  if (const auto known = installed.find(file_name); known != installed.end()) return known->second;
  auto file = ReadInstalledFont(file_name);
  if (!file) return nullptr;
  // The right side runs first, so a file that is refused leaves no empty entry behind.
  return installed[file_name] = MakeShared<FontFace>(std::move(*file), file_name);
}

bool FontFace::IsBold() const { return (face_->style_flags & FT_STYLE_FLAG_BOLD) != 0; }

float FontFace::Ascent() const { return ToEms(face_->ascender); }

// FreeType gives the descender as negative below the baseline: -200 of 1000 units becomes 0.2.
float FontFace::Descent() const { return -ToEms(face_->descender); }

std::optional<Glyph> FontFace::Find(char32_t character) const {
  const unsigned index = FT_Get_Char_Index(face_, character);
  // FreeType answers 0 for a character that the face lacks.
  if (index == 0) return std::nullopt;
  return Measure(index);
}

float FontFace::Kerning(const Glyph& left, const Glyph& right) const {
  FT_Vector kerning{};
  // Both glyphs must come from this face, since an index means nothing in another.
  FT_Get_Kerning(face_, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
  return ToEms(kerning.x);
}

GlyphBitmap FontFace::Rasterize(const Glyph& glyph, int pixels_per_em, int max_side) const {
  // Light hinting moves edges up and down only, so the glyph keeps the width it was measured at.
  if (FT_Set_Pixel_Sizes(face_, 0, pixels_per_em) != 0 ||
      FT_Load_Glyph(face_, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
    return {};
  }
  FT_GlyphSlotRec& slot = *face_->glyph;
  // Loading has worked out the bitmap's size, and has not made the bitmap yet.
  const auto too_large = [&] {
    return std::max(slot.bitmap.width, slot.bitmap.rows) > 0U + max_side;
  };
  if (too_large()) return {};
  if (glyph.thickened) {
    // At 32 pixels per em this is 0.03 * 32 * 64, rounded to 61, or nearly one pixel; upwards it
    // is half that.
    const auto strength = std::lround(kThickening * pixels_per_em * kSubpixels);
    FT_Outline_EmboldenXY(&slot.outline, strength, strength / 2);
  }
  // Measured again, because thickening may have made the glyph larger.
  if (FT_Render_Glyph(&slot, FT_RENDER_MODE_NORMAL) != 0 || too_large()) return {};

  const glm::ivec2 size(slot.bitmap.width, slot.bitmap.rows);
  // FreeType gives the top edge: a top of 10 with 12 rows puts the bottom at -2.
  GlyphBitmap bitmap{.size = size, .corner = {slot.bitmap_left, slot.bitmap_top - size.y}};
  for (int row = 0; row < size.y; ++row) {
    // Rows lie `pitch` bytes apart, which can be more than the width, so they are copied one by
    // one.
    const std::uint8_t* const pixels = slot.bitmap.buffer + row * slot.bitmap.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + size.x);
  }
  return bitmap;
}

Glyph FontFace::Measure(unsigned index) const {
  // A glyph that does not load keeps its index, but has no advance and no ink.
  if (FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE) != 0) return {.face = this, .index = index};
  const FT_Glyph_Metrics& metrics = face_->glyph->metrics;
  return {.face = this,
          .index = index,
          .advance = ToEms(metrics.horiAdvance),
          .ink = {ToEms(metrics.horiBearingX), ToEms(metrics.horiBearingY - metrics.height),
                  ToEms(metrics.width), ToEms(metrics.height)}};
}

float FontFace::ToEms(long font_units) const {
  // The constructor has made sure that the divisor is above 0.
  return static_cast<float>(font_units) / face_->units_per_EM;
}

}  // namespace rivelane
