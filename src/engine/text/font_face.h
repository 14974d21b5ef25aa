// One font file, as FreeType reads it. Measures are in ems, so that a text takes the same room
// whatever the size of the screen; only rasterising knows of pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/shared.h"
#include "engine/assets/asset.h"
#include "engine/core/math.h"

struct FT_FaceRec_;

namespace rivelane {

class FontFace;

struct Glyph {
  const FontFace* face = nullptr;
  unsigned index = 0;
  float advance = 0;
  Rect ink;                // From the pen, which stands on the baseline.
  bool thickened = false;  // Drawn heavier than its face has it.
};

struct GlyphBitmap {
  glm::ivec2 size{};
  glm::ivec2 corner{};  // The bottom left one, from the pen.
  Bytes coverage;       // A byte a pixel, top row first.
};

class FontFace : public Asset {
 public:
  // Throws a FormatError that gives `location` unless `file` is an outline font.
  FontFace(std::string file, std::string_view location);
  ~FontFace() override;
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // The font with that file name in the system's font folders, or none.
  static Shared<FontFace> Installed(const std::string& file_name);

  // No other face ever has the same.
  std::uint64_t Id() const { return id_; }
  bool IsBold() const;
  // The room that a line needs above and below its baseline.
  float Ascent() const;
  float Descent() const;

  std::optional<Glyph> Find(char32_t character) const;
  // What the face shows for a character that it lacks.
  Glyph MissingGlyph() const { return Measure(0); }
  // What to add to the advance of `left`.
  float Kerning(const Glyph& left, const Glyph& right) const;

  // Empty for a glyph that is damaged, or that would be more than `max_side` pixels across.
  GlyphBitmap Rasterize(const Glyph& glyph, int pixels_per_em, int max_side) const;

 private:
  Glyph Measure(unsigned index) const;
  float ToEms(long font_units) const;

  const std::string file_;  // FreeType reads it for as long as the face lives.
  const std::uint64_t id_;
  FT_FaceRec_* face_ = nullptr;
};

}  // namespace rivelane
