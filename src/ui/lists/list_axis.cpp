/*
 * Translates places along a list into anchored positions and sizes, writing just the coordinate
 * that index picks and using sign to turn a distance into a direction.
 */
#include "ui/lists/list_axis.h"

namespace rivelane {
namespace {

Vector2 Corner(const Transform& transform, bool upper) {
  return upper ? transform.GetRect().Max() : transform.GetRect().Min();
}

}  // namespace

// When the list grows toward smaller coordinates, the upper corner is the head.
void ListAxis::SetHead(Transform& transform, float place) const {
  SetEdge(transform, sign < 0, place);
}

Vector2 ListAxis::HeadAt(const Transform& transform, float place) const {
  Vector2 position = transform.GetAnchoredPosition();
  position[index] = sign * place - Corner(transform, sign < 0)[index];
  return position;
}

void ListAxis::SetTail(Transform& transform, float place) const {
  SetEdge(transform, sign > 0, place);
}

void ListAxis::SetExtent(Transform& transform, float extent) const {
  Vector2 size = transform.GetSizeDelta();
  size[index] = extent;
  transform.SetSizeDelta(size);
}

float ListAxis::Edge(const Transform& transform, bool upper) const {
  return sign * (transform.GetAnchoredPosition() + Corner(transform, upper))[index];
}

void ListAxis::SetEdge(Transform& transform, bool upper, float place) const {
  Vector2 position = transform.GetAnchoredPosition();
  // This is Edge solved for the position, as sign times sign is 1. Going down, place 100 with the
  // top corner at 25 gives -125, and Edge reads back 100.
  position[index] = sign * place - Corner(transform, upper)[index];
  transform.SetAnchoredPosition(position);
}

Vector2 ListAxis::Anchor(float across) const {
  Vector2 anchor(across);
  // Both anchors agree along the axis, so the size delta there is the extent itself; kDownward
  // gives (0, 1) and (1, 1).
  anchor[index] = sign > 0 ? 0 : 1;
  return anchor;
}

float ListAxis::Side(const Padding& padding, bool upper) const {
  return (upper ? Vector2(padding.right, padding.top)
                : Vector2(padding.left, padding.bottom))[index];
}

}  // namespace rivelane
