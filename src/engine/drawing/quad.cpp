/*
 * Cuts quads, which are parallelograms given by an origin and two edges, down to what a view
 * shows. SeenIn rejects a quad that is too small, not finite or outside the view, passes a short
 * one on unchanged, and trims a long one with Part, which keeps the texture source in step.
 */
#include "engine/drawing/quad.h"

#include <algorithm>
#include <cmath>

namespace rivelane {
namespace {

bool Shows(const Quad& quad, const Rect& view) {
  constexpr float kLeastArea = 0.01F;
  // The determinant is the signed area and is negative for a mirrored quad, hence the abs.
  const float area = std::abs(glm::determinant(glm::mat2(quad.right, quad.up)));
  const Rect& source = quad.source;
  const float all =
      area + quad.origin.x + quad.origin.y + source.x + source.y + source.width + source.height;
  // A NaN or infinity in any number summed above leaves the sum not finite, so one test covers
  // them all; the edges take part through the area.
  if (!std::isfinite(all) || area < kLeastArea) return false;
  // Compares bounding boxes, so a slanted quad may pass although its own shape just misses the
  // view.
  const Rect shared = Intersection(quad.Bounds(), view);
  return shared.width > 0 && shared.height > 0;
}

float LongestEdge(const Quad& quad) {
  return std::max(glm::length(quad.right), glm::length(quad.up));
}

}  // namespace

// Takes shares of the two edges: (0.5, 0) to (1, 1) is the half at the far end of `right`, and its
// source starts halfway too. Where `from` exceeds `to`, the edge and the source both turn round.
Quad Quad::Part(Vector2 from, Vector2 to) const {
  const Vector2 share = to - from;
  Quad part = *this;
  part.origin = At(from);
  part.right *= share.x;
  part.up *= share.y;
  part.source = {source.x + source.width * from.x, source.y + source.height * from.y,
                 source.width * share.x, source.height * share.y};
  return part;
}

Rect Quad::Bounds() const {
  // An edge that points left or down pulls the corner with it: origin (5, 5), right (-3, 0) and up
  // (0, 2) give x 2, y 5, width 3 and height 2.
  return {origin.x + std::min(right.x, 0.0F) + std::min(up.x, 0.0F),
          origin.y + std::min(right.y, 0.0F) + std::min(up.y, 0.0F),
          std::abs(right.x) + std::abs(up.x), std::abs(right.y) + std::abs(up.y)};
}

std::optional<Quad> Quad::SeenIn(const Rect& view, float max_edge) const {
  if (!Shows(*this, view)) return std::nullopt;
  if (LongestEdge(*this) <= max_edge) return *this;

  // Shows has ruled out an area near zero, so the matrix can be inverted. It turns screen offsets
  // into shares of the quad's edges, in which the quad is the unit square.
  const glm::mat2 to_along = glm::inverse(glm::mat2(right, up));
  const Quad view_along{.origin = to_along * (view.Min() - origin),
                        .right = to_along[0] * view.width,
                        .up = to_along[1] * view.height};
  // The box around the transformed view, clipped to the quad. For a slanted quad it holds somewhat
  // more than is visible, but cuts off nothing that is.
  const Rect needed = Intersection(view_along.Bounds(), {0, 0, 1, 1});
  const Quad piece = Part(needed.Min(), needed.Max());
  // What is still too long is a sliver, seen almost edge on.
  if (!Shows(piece, view) || LongestEdge(piece) > max_edge) return std::nullopt;
  return piece;
}

Rect Intersection(const Rect& a, const Rect& b) {
  const float x = std::max(a.x, b.x);
  const float y = std::max(a.y, b.y);
  // Rectangles that do not meet get a width or height of zero, never a negative one.
  return {x, y, std::max(0.0F, std::min(a.x + a.width, b.x + b.width) - x),
          std::max(0.0F, std::min(a.y + a.height, b.y + b.height) - y)};
}

}  // namespace rivelane
