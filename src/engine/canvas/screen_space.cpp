/*
 * Converts points and rectangles by way of LocalToScreen, which is the transform's world matrix
 * moved by half the screen size. Going back inverts only the two axes of the rectangle's plane, as
 * depth does not show on the screen.
 */
#include "engine/canvas/screen_space.h"

#include <cmath>

#include "engine/drawing/quad.h"
#include "engine/drawing/screen.h"
#include "engine/scene/transform.h"

namespace rivelane {
namespace {

// The unit square of the transform's space, as the screen shows it.
Quad UnitSquare(const Transform& transform) {
  const Matrix to_screen = LocalToScreen(transform);
  // The matrix's last column is where the local origin lands; the first two are the steps for one
  // unit along x and y. Their z is dropped.
  return {Vector2(to_screen[3]), Vector2(to_screen[0]), Vector2(to_screen[1])};
}

}  // namespace

Vector2 ScreenToWorld(Vector2 screen_point) { return screen_point - Screen::Size() / 2.0F; }

Vector2 WorldToScreen(Vector2 world_point) { return world_point + Screen::Size() / 2.0F; }

Matrix LocalToScreen(const Transform& transform) {
  Matrix matrix = transform.LocalToWorld();
  matrix[3] += glm::vec4(WorldToScreen({0, 0}), 0, 0);
  return matrix;
}

Rect ScreenBounds(const Transform& transform) {
  const Rect rect = transform.GetRect();
  // A square of side 100 turned by 45 degrees gets bounds about 141 wide.
  return UnitSquare(transform).Part(rect.Min(), rect.Max()).Bounds();
}

std::optional<Vector2> ScreenPointToLocalPoint(const Transform& transform, Vector2 screen_point) {
  // A quarter turn leaves a rounding error of width, not none.
  constexpr float kLeastArea = 1e-6F;
  const Quad unit = UnitSquare(transform);
  const glm::mat2 axes(unit.right, unit.up);
  // The determinant is the signed area of the unit square on the screen; mirroring makes it
  // negative, hence the absolute value.
  if (std::abs(glm::determinant(axes)) < kLeastArea) return std::nullopt;
  const Vector2 local = glm::inverse(axes) * (screen_point - unit.origin);
  // The sum is not finite if either coordinate is not, so one test covers both.
  if (!std::isfinite(local.x + local.y)) return std::nullopt;
  return local;
}

bool RectangleContainsScreenPoint(const Transform& transform, Vector2 screen_point) {
  const auto local = ScreenPointToLocalPoint(transform, screen_point);
  return local && transform.GetRect().Contains(*local);
}

}  // namespace rivelane
