// The arithmetic of a layout group along one axis. A horizontal group stacks its children along x
// and lets them share y; a vertical group does the opposite.
#pragma once

#include <span>
#include <vector>

namespace rivelane {

// What something asks for along one axis. Everything gets its `min`; what room is left goes to
// reach `preferred`; and the rest is shared out in proportion to `flexible`.
struct LayoutSize {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

// A stretch of the axis, counted from the group's left or top edge.
struct LayoutCell {
  float start = 0;
  float size = 0;
};

struct LayoutAxis {
  // What the group asks for, to hold these children.
  LayoutSize Measure(std::span<const LayoutSize> children) const;
  // A cell for each child, in a group that has the size `room`.
  std::vector<LayoutCell> Arrange(std::span<const LayoutSize> children, float room) const;

  bool stacks = false;
  float spacing = 0;
  float padding_before = 0;
  float padding_after = 0;
  float leading_share = 0;  // Of the room that no child wants.
};

}  // namespace rivelane
