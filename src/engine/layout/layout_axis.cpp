/*
 * Computes where children go along one axis. Measure joins their sizes into the group's own, and
 * Arrange turns the room actually given into a start and size per child, end to end if the axis
 * stacks and each on its own otherwise.
 */
#include "engine/layout/layout_axis.h"

#include <algorithm>
#include <cmath>

namespace rivelane {
namespace {

std::vector<LayoutCell> Stack(const LayoutAxis& axis, std::span<const LayoutSize> children,
                              float room) {
  const LayoutSize total = axis.Measure(children);
  const float wanted = total.preferred - total.min;
  // All children go the same share of the way from minimum to preferred. With minimums 10 and 20,
  // preferred sizes 30 and 40, spacing 5 and room 55, the totals are 35 and 75, so the share is
  // 0.5 and the sizes are 20 and 30. The test avoids dividing by zero when the two totals are
  // equal.
  const float granted = wanted > 0 ? std::clamp((room - total.min) / wanted, 0.0F, 1.0F) : 0;
  // Positive only once all have their preferred size; negative when even the minimums overflow,
  // and the leading share then splits the overflow between both ends.
  const float spare = room - std::lerp(total.min, total.preferred, granted);
  const bool stretches = spare > 0 && total.flexible > 0;

  std::vector<LayoutCell> cells;
  float start = axis.padding_before + (stretches ? 0 : spare * axis.leading_share);
  for (const LayoutSize& child : children) {
    const float size = std::lerp(child.min, child.preferred, granted) +
                       (stretches ? spare * child.flexible / total.flexible : 0);
    cells.push_back({start, size});
    start += size + axis.spacing;
  }
  return cells;
}

std::vector<LayoutCell> Overlay(const LayoutAxis& axis, std::span<const LayoutSize> children,
                                float room) {
  const float inner = room - axis.padding_before - axis.padding_after;
  std::vector<LayoutCell> cells;
  for (const LayoutSize& child : children) {
    // Being flexible at all fills the inner room, whatever the amount, and the minimum holds even
    // where it overflows. Room 100 with paddings of 10 leaves 80; a preferred 50 at a leading
    // share of 0.5 starts at 10 + 15 = 25.
    const float size =
        std::max(child.min, child.flexible > 0 ? inner : std::min(inner, child.preferred));
    cells.push_back({axis.padding_before + (inner - size) * axis.leading_share, size});
  }
  return cells;
}

}  // namespace

LayoutSize LayoutAxis::Measure(std::span<const LayoutSize> children) const {
  const auto join = [this](float all, float one) {
    return stacks ? all + one : std::max(all, one);
  };
  LayoutSize total;
  for (const LayoutSize& child : children) {
    total = {join(total.min, child.min), join(total.preferred, child.preferred),
             join(total.flexible, child.flexible)};
  }
  // The empty case is kept apart because size() is unsigned and 0 - 1 would wrap to a huge number.
  const float gaps = stacks && !children.empty() ? spacing * (children.size() - 1) : 0;
  const float fixed = padding_before + gaps + padding_after;
  return {total.min + fixed, total.preferred + fixed, total.flexible};
}

std::vector<LayoutCell> LayoutAxis::Arrange(std::span<const LayoutSize> children,
                                            float room) const {
  return stacks ? Stack(*this, children, room) : Overlay(*this, children, room);
}

}  // namespace rivelane
