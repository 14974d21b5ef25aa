// A list's four directions as one. A place in a list is a distance from the edge where the list
// starts, toward its end; a rectangle's head is its edge nearer the start, and its tail the other.
#pragma once

#include "engine/layout/layout_group.h"
#include "engine/scene/transform.h"

namespace rivelane {

struct ListAxis {
  // For a rectangle that is anchored to the edge where the list starts.
  float Head(const Transform& transform) const { return Edge(transform, sign < 0); }
  float Tail(const Transform& transform) const { return Edge(transform, sign > 0); }
  float Extent(const Transform& transform) const { return transform.GetRect().Size()[index]; }

  // These change nothing across the axis.
  void SetHead(Transform& transform, float place) const;
  // The anchored position that SetHead would give it.
  Vector2 HeadAt(const Transform& transform, float place) const;
  void SetTail(Transform& transform, float place) const;
  void SetExtent(Transform& transform, float extent) const;

  // The anchors that hang a rectangle from the starting edge, stretched across the axis.
  Vector2 AnchorMin() const { return Anchor(0); }
  Vector2 AnchorMax() const { return Anchor(1); }

  float Leading(const Padding& padding) const { return Side(padding, sign < 0); }
  float Trailing(const Padding& padding) const { return Side(padding, sign > 0); }

  int index;   // 0 for x, 1 for y.
  float sign;  // 1 if the list grows the way that coordinate does, else -1.

 private:
  float Edge(const Transform& transform, bool upper) const;
  void SetEdge(Transform& transform, bool upper, float place) const;
  Vector2 Anchor(float across) const;
  float Side(const Padding& padding, bool upper) const;
};

inline constexpr ListAxis kRightward{0, 1};
inline constexpr ListAxis kLeftward{0, -1};
inline constexpr ListAxis kUpward{1, 1};
inline constexpr ListAxis kDownward{1, -1};

}  // namespace rivelane
