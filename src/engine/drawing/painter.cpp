/*
 * Turns rectangles in a graphic's own space into quads on the screen and hands them to the
 * renderer. Place maps a rectangle through the origin and two axes taken from the matrix, and
 * applies the tint; Fill and Draw send that quad out whole. Repeating and sliced pictures are
 * first cut into spans along each axis, and DrawGrid then draws one cell for each pairing of a
 * column and a row. The cells inherit the quad's colour, texture and level.
 */
#include "engine/drawing/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/drawing/renderer.h"
#include "engine/pictures/sprite.h"
#include "engine/pictures/texture.h"

namespace rivelane {
namespace {

// A stretch of one axis: how far along the quad it lies, and what it shows of the texture.
struct Span {
  // The first two are shares of the quad's edge, 0 at its origin and 1 at its far end. The source
  // values are texture coordinates.
  float from;
  float to;
  float source_from;
  float source_to;
};

// The spans that show `length` of a repeating texture from `start` on.
std::vector<Span> Repeats(float start, float length) {
  // More could not be told apart, and each costs a quad.
  constexpr float kMaxRepeats = 128;
  length = std::clamp(length, -kMaxRepeats, kMaxRepeats);
  // Whole repeats look alike, so only the fraction counts: 5.25 and -0.75 both become 0.25.
  start -= std::floor(start);
  // An infinite start has become NaN in the subtraction above, and a NaN length passes through the
  // clamp. Both must stop here, before the cast to int.
  if (!std::isfinite(start + length)) return {};
  // Stretches a single line of the texture over the quad, and keeps a zero length out of the
  // divisions below.
  if (length == 0) return {{0, 1, start, start}};

  const float low = std::min(start, start + length);
  const float high = std::max(start, start + length);
  std::vector<Span> spans;
  // One span for each repeat touched. Start 0.5 and length 2 cover 0.5 to 2.5: the first quarter
  // of the quad shows 0.5 to 1, the middle half shows 0 to 1, and the last quarter shows 0 to 0.5.
  for (auto repeat = static_cast<int>(std::floor(low)); repeat < high; ++repeat) {
    const float from = std::max<float>(low, repeat);
    const float to = std::min<float>(high, repeat + 1);
    // A negative length makes `from` larger than `to`, so the cell is laid out backwards and the
    // picture comes out mirrored.
    spans.push_back({(from - start) / length, (to - start) / length, from - repeat, to - repeat});
  }
  return spans;
}

// The two borders of a picture `pixels` long, and what is between them, over `length` units.
std::array<Span, 3> Slices(float first, float last, float pixels, float length) {
  // The first border is served first and the last gets what remains of the picture, so the two
  // cannot overlap in the texture.
  first = std::clamp(first, 0.0F, pixels);
  last = std::max(0.0F, std::min(last, pixels - first));
  // Borders that do not fit shrink until they meet.
  const float room = std::max(std::abs(length), first + last);
  // Borders of 10 and 20 in a picture of 100 pixels, drawn 60 units long, split the quad at 1/6
  // and 2/3 and the texture at 0.1 and 0.8. Over 15 units, room is 30, both splits fall at 1/3,
  // and the middle vanishes.
  return {{{0, first / room, 0, first / pixels},
           {first / room, 1 - last / room, first / pixels, 1 - last / pixels},
           {1 - last / room, 1, 1 - last / pixels, 1}}};
}

template <class Spans>
void DrawGrid(Renderer& renderer, const Quad& whole, const Spans& columns, const Spans& rows) {
  for (const Span& row : rows) {
    for (const Span& column : columns) {
      Quad cell = whole.Part({column.from, row.from}, {column.to, row.to});
      // Part has derived a source in proportion to the cell's place in the quad, which does not
      // hold for repeats or slices, so the spans' own source replaces it.
      cell.source = {column.source_from, row.source_from, column.source_to - column.source_from,
                     row.source_to - row.source_from};
      cell.is_tile = true;
      renderer.Draw(cell);
    }
  }
}

void Show(const Texture& texture, const Rect& source, Quad& quad) {
  // Screen pixels to a texture pixel along each edge. A source that runs backwards has a negative
  // size, hence the abs. The larger scale of the two chooses the level.
  const Vector2 scale = Vector2(glm::length(quad.right), glm::length(quad.up)) /
                        glm::abs(source.Size() * texture.Size());
  quad.texture = &texture;
  quad.level = texture.LevelFor(std::max(scale.x, scale.y));
  quad.source = source;
}

}  // namespace

// Keeps only x and y of the matrix's translation and first two columns, so depth and perspective
// play no part.
Painter::Painter(Renderer& renderer, const Matrix& local_to_screen, Color tint)
    : renderer_(renderer),
      origin_(local_to_screen[3]),
      x_axis_(local_to_screen[0]),
      y_axis_(local_to_screen[1]),
      tint_(tint) {}

float Painter::PixelsPerUnit() const {
  return std::max(glm::length(x_axis_), glm::length(y_axis_));
}

void Painter::Fill(const Rect& area, Color color) { renderer_.Draw(Place(area, color)); }

void Painter::Draw(const Texture& texture, const Rect& area, const Rect& source, Color color) {
  Quad quad = Place(area, color);
  Show(texture, source, quad);
  renderer_.Draw(quad);
}

void Painter::DrawRepeating(const Texture& texture, const Rect& area, const Rect& source,
                            Color color) {
  // The whole texture shown once needs no cutting, and a single quad does.
  if (source == kWholeTexture) return Draw(texture, area, source, color);
  Quad quad = Place(area, color);
  Show(texture, source, quad);
  DrawGrid(renderer_, quad, Repeats(source.x, source.width), Repeats(source.y, source.height));
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& area, Color color) {
  const Texture& texture = *sprite.texture;
  const SpriteBorder& border = sprite.border;
  Quad quad = Place(area, color);
  quad.texture = &texture;
  // Where the borders fit, they are drawn at one unit to a texture pixel, so the level follows the
  // painter's scale and not how far the middle is stretched.
  quad.level = texture.LevelFor(PixelsPerUnit());
  DrawGrid(renderer_, quad, Slices(border.left, border.right, texture.Width(), area.width),
           Slices(border.bottom, border.top, texture.Height(), area.height));
}

// Scales each axis on its own, so a rotated or skewed matrix gives a parallelogram, and a negative
// width or height turns its edge round.
Quad Painter::Place(const Rect& area, Color color) const {
  return {.origin = origin_ + x_axis_ * area.x + y_axis_ * area.y,
          .right = x_axis_ * area.width,
          .up = y_axis_ * area.height,
          .color = color * tint_};
}

}  // namespace rivelane
