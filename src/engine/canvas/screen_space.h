// Between the screen and the scene. A unit of the world is a screen pixel, its origin is the middle
// of the screen, and it is seen straight along z, without perspective. So no conversion needs a
// camera.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace rivelane {

class Transform;

Vector2 ScreenToWorld(Vector2 screen_point);
Vector2 WorldToScreen(Vector2 world_point);

Matrix LocalToScreen(const Transform& transform);
// The smallest upright rectangle of screen pixels around the transform's own.
Rect ScreenBounds(const Transform& transform);

// The point of the rectangle's plane that is seen there, in the transform's own space. Nothing if
// the plane is seen edge on, or is scaled to nothing.
std::optional<Vector2> ScreenPointToLocalPoint(const Transform& transform, Vector2 screen_point);
bool RectangleContainsScreenPoint(const Transform& transform, Vector2 screen_point);

}  // namespace rivelane
