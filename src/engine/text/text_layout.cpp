/*
 * Shapes a text into one row of glyphs and cuts that row into lines afresh for each question about
 * it. Lines does the work behind the measurements and behind Place: it peels lines off the front
 * of the row with FirstLine, then sets each one's baseline and bottom from the line above. The
 * lines are views into the row, and their heights run downward from the top until Place turns them
 * into upward coordinates.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

namespace rivelane {
namespace {

using Row = std::span<const ShapedGlyph>;

// A rectangle made to a text's measure holds that text, whatever rounding did to it on the way.
constexpr float kSlack = 0.01F;
constexpr float kMaxLineSpacing = 100;

// NaN fails the comparison as a negative number does, so both give 0, while infinity gives `max`.
float Limited(float value, float max) { return value > 0 ? std::min(value, max) : 0; }

// These may stick out past the wrap width without starting a new line, and they are what gets
// trimmed from a line's end.
bool Hangs(const ShapedGlyph& shaped) {
  return shaped.glyph == nullptr || IsSpace(shaped.character.code);
}

// As much of `row` as goes on one line: at least a letter, so that wrapping always ends.
Row FirstLine(Row row, float wrap_width) {
  // 0 stands for no such place yet: the loop starts at 1, since a break before the first glyph
  // would leave an empty line.
  std::size_t last_allowed = 0;
  float width = row.front().advance;
  for (std::size_t index = 1; index < row.size(); ++index) {
    const ShapedGlyph& next = row[index];
    if (next.break_before == LineBreak::Required) return row.first(index);
    if (next.break_before == LineBreak::Allowed) last_allowed = index;
    width += next.advance;
    if (!(width > wrap_width + kSlack) || Hangs(next)) continue;
    if (last_allowed != 0) return row.first(last_allowed);
    // With no allowed break so far, a long word is cut before the glyph that overflows: advances
    // of 4, 4 and 4 in a width of 10 give a line of two glyphs. Where a break is ruled out, the
    // line runs on, too wide, to a later place that permits one.
    if (next.break_before != LineBreak::Never) return row.first(index);
  }
  return row;
}

float WidthOf(Row line) {
  float width = 0;
  for (const ShapedGlyph& shaped : line) width += shaped.advance;
  return width;
}

Row WithoutTrailingSpaces(Row line) {
  while (!line.empty() && Hangs(line.back())) line = line.first(line.size() - 1);
  return line;
}

// The room that a line needs above its baseline, and below it.
std::pair<float, float> ExtentOf(Row line, const FontFace& first_face) {
  float ascent = 0;
  float descent = 0;
  for (const ShapedGlyph& shaped : line) {
    // The first face counts beside the glyph's own, so a line in another face, or one without any
    // glyph, still gets at least the first face's height.
    for (const FontFace* face : {&first_face, shaped.glyph ? shaped.glyph->face : &first_face}) {
      ascent = std::max(ascent, face->Ascent() * shaped.character.size);
      descent = std::max(descent, face->Descent() * shaped.character.size);
    }
  }
  return {ascent, descent};
}

}  // namespace

TextLayout::TextLayout(std::string_view text, Shared<Font> font, const TextStyle& style)
    : font_(std::move(font)), line_spacing_(Limited(style.line_spacing, kMaxLineSpacing)) {
  const auto read = style.rich ? ReadRichText : ReadPlainText;
  // `font` has been moved into font_ by now, so shaping must go through the member.
  row_ = Shape(read(text, Limited(style.size, kMaxFontSize)), text.size(), *font_);
}

float TextLayout::Width() const {
  float width = 0;
  for (const Line& line : Lines(kNoWrapping)) width = std::max(width, line.width);
  return width;
}

float TextLayout::Height(float wrap_width) const {
  const std::vector<Line> lines = Lines(wrap_width);
  return lines.empty() ? 0 : lines.back().bottom;
}

std::vector<std::size_t> TextLayout::LineStarts(float wrap_width) const {
  std::vector<std::size_t> starts;
  for (const Line& line : Lines(wrap_width)) starts.push_back(line.glyphs.front().character.offset);
  // Closing tags before the first character have no earlier line to belong to.
  if (!starts.empty()) starts.front() = 0;
  return starts;
}

std::vector<PlacedGlyph> TextLayout::Place(const TextBox& box) const {
  const Rect& rect = box.rect;
  std::vector<Line> lines = Lines(box.wraps ? rect.width : kNoWrapping);
  if (lines.empty()) return {};
  while (box.truncates && lines.size() > 1 && lines.back().bottom > rect.height + kSlack) {
    lines.pop_back();
  }

  const Vector2 share = LeadingShare(box.alignment);
  // With a share of 0.5, a text 40 high in a rectangle 100 high starts 30 below the upper edge.
  // For a text higher than the rectangle the difference is negative, and it sticks out at the top
  // by its share.
  const float top = rect.Max().y - (rect.height - lines.back().bottom) * share.y;
  std::vector<PlacedGlyph> placed;
  for (const Line& line : lines) {
    Vector2 pen(rect.x + (rect.width - line.width) * share.x, top - line.baseline);
    for (const ShapedGlyph& shaped : line.glyphs) {
      const StyledCharacter& character = shaped.character;
      if (shaped.glyph != nullptr && shaped.glyph->ink.width * character.size > 0) {
        placed.push_back({shaped.glyph, pen + shaped.shift, character.size, character.color});
      }
      // Glyphs without ink move the pen too, whereas a glyph's shift affects just the place where
      // it is drawn.
      pen.x += shaped.advance;
    }
  }
  return placed;
}

std::vector<TextLayout::Line> TextLayout::Lines(float wrap_width) const {
  ++passes_;
  std::vector<Line> lines;
  for (Row rest = row_; !rest.empty();) {
    Line line{.glyphs = FirstLine(rest, wrap_width)};
    rest = rest.subspan(line.glyphs.size());

    // Spaces that the author put at the end of a line count, as long as they fit.
    const bool wrapped = !rest.empty() && rest.front().break_before != LineBreak::Required;
    line.width = WidthOf(line.glyphs);
    if (wrapped || line.width > wrap_width + kSlack) {
      line.width = WidthOf(WithoutTrailingSpaces(line.glyphs));
    }

    const auto [ascent, descent] = ExtentOf(line.glyphs, font_->FirstFace());
    line.baseline = ascent;
    if (!lines.empty()) {
      const Line& above = lines.back();
      // A spacing of 1 stacks the lines without a gap, and other factors scale that step. With the
      // line above at baseline 8 and bottom 10, and an ascent of 8, the step is 10, so a spacing
      // of 1.5 gives 8 + 15 = 23.
      line.baseline = std::lerp(above.baseline, above.bottom + ascent, line_spacing_);
    }
    line.bottom = line.baseline + descent;
    lines.push_back(line);
  }
  return lines;
}

}  // namespace rivelane
