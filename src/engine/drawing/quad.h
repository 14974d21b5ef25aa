// The one thing that a renderer draws: a tinted piece of a texture on a parallelogram, which is
// what a rectangle looks like after any turning, mirroring and squeezing.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace rivelane {

class Texture;

inline constexpr Rect kWholeTexture{0, 0, 1, 1};

struct Quad {
  // `along` runs from (0, 0) at the origin to (1, 1) at the opposite corner.
  Vector2 At(Vector2 along) const { return origin + right * along.x + up * along.y; }
  // The piece between two such points.
  Quad Part(Vector2 from, Vector2 to) const;
  // The smallest upright rectangle around it.
  Rect Bounds() const;

  // Nothing if none of it shows inside `view`, or if its numbers make no sense. One with an edge
  // longer than `max_edge` is cut down to the piece around the view.
  std::optional<Quad> SeenIn(const Rect& view, float max_edge) const;

  // In screen pixels: where the bottom left of `source` goes, and the two edges from there.
  Vector2 origin{};
  Vector2 right{};
  Vector2 up{};

  const Texture* texture = nullptr;  // Without one, the quad is plain colour.
  int level = 0;                     // See Texture::LevelFor.
  Rect source = kWholeTexture;       // In texture coordinates, inside the texture.
  Color color = kWhite;
  bool is_tile = false;  // It meets other quads edge to edge, and no seam may show.
};

// What two rectangles share. It has no size if they share nothing.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace rivelane
