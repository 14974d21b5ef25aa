// The layout engine of both text components. A text is read and shaped once; it can then be
// measured, broken into lines and placed for any rectangle.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "base/shared.h"
#include "engine/layout/alignment.h"
#include "engine/text/shaping.h"

namespace rivelane {

struct TextStyle {
  float size = 0;          // Of an em.
  float line_spacing = 1;  // A factor on the step from one baseline to the next.
  bool rich = true;
};

// The room that a text is placed in.
struct TextBox {
  Rect rect;
  Alignment alignment = Alignment::UpperLeft;
  bool wraps = true;
  // Leaves out the lines that do not fit, but never the first.
  bool truncates = false;
};

struct PlacedGlyph {
  const Glyph* glyph = nullptr;
  Vector2 pen{};
  float size = 0;
  std::optional<Color> color;
};

class TextLayout {
 public:
  static constexpr float kNoWrapping = std::numeric_limits<float>::infinity();

  TextLayout(std::string_view text, Shared<Font> font, const TextStyle& style);

  // Of the widest line, when nothing wraps.
  float Width() const;
  float Height(float wrap_width) const;
  // Where each line begins in the text, in bytes. An empty text has no lines.
  std::vector<std::size_t> LineStarts(float wrap_width) const;
  // The glyphs that have ink. They last as long as this layout.
  std::vector<PlacedGlyph> Place(const TextBox& box) const;

  // How often any text has been broken into lines since the start.
  static std::uint64_t Passes() { return passes_; }

 private:
  struct Line {
    std::span<const ShapedGlyph> glyphs;
    float width = 0;
    // Both down from the top of the first line.
    float baseline = 0;
    float bottom = 0;
  };

  std::vector<Line> Lines(float wrap_width) const;

  static inline std::uint64_t passes_ = 0;

  Shared<Font> font_;
  float line_spacing_;
  std::vector<ShapedGlyph> row_;
};

}  // namespace rivelane
