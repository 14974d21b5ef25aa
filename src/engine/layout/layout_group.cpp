/*
 * Lays out the active children of a group, one axis at a time. Measuring and arranging share the
 * same steps: collect the members, ask each for its size, and leave the arithmetic to a LayoutAxis
 * built from the group's settings. Arranging then turns each cell into anchors, size and position.
 */
#include "engine/layout/layout_group.h"

#include <algorithm>

#include "engine/layout/layout_element.h"
#include "engine/scene/game_object.h"

namespace rivelane {
namespace {

constexpr Vector2 kTopLeft(0, 1);

void Place(Transform& child, int axis, LayoutCell cell) {
  // Read before the anchors change, so that the size on the other axis can be written back.
  Vector2 size = child.GetRect().Size();
  size[axis] = cell.size;
  child.SetAnchorMin(kTopLeft);
  child.SetAnchorMax(kTopLeft);
  child.SetSizeDelta(size);

  // Cells count downward, and positions upward.
  const float low_edge = axis == 0 ? cell.start : -(cell.start + cell.size);
  Vector2 position = child.GetAnchoredPosition();
  // A vertical cell that starts at 10 with size 30 has its low edge at -40, so a pivot of 0.5 puts
  // the position at -25.
  position[axis] = low_edge + cell.size * child.GetPivot()[axis];
  child.SetAnchoredPosition(position);
}

}  // namespace

LayoutSize LayoutGroup::GetLayoutSize(int axis) const {
  return RulesFor(axis).Measure(SizesOf(Members(), axis));
}

std::vector<Transform*> LayoutGroup::Members() const {
  std::vector<Transform*> members;
  for (Transform* child : GetTransform().PeekChildren()) {
    const GameObject& object = child->GetGameObject();
    const auto* element = object.PeekComponent<LayoutElement>();
    // A disabled element does not take its child out of the layout.
    const bool ignored = element && element->IsEnabled() && element->IgnoresLayout();
    if (object.IsActiveSelf() && !ignored) members.push_back(child);
  }
  return members;
}

std::vector<LayoutSize> LayoutGroup::SizesOf(const std::vector<Transform*>& members,
                                             int axis) const {
  std::vector<LayoutSize> sizes;
  for (const Transform* member : members) {
    const float own = member->GetRect().Size()[axis];
    LayoutSize size =
        controls_[axis] ? LayoutSizeOf(member->GetGameObject(), axis) : LayoutSize{own, own};
    // A child that asks for 3 keeps it; one that asks for 0 gets 1.
    if (expands_[axis]) size.flexible = std::max(size.flexible, 1.0F);
    sizes.push_back(size);
  }
  return sizes;
}

LayoutAxis LayoutGroup::RulesFor(int axis) const {
  return {.stacks = axis == stacking_axis_,
          .spacing = spacing_,
          .padding_before = Vector2(padding_.left, padding_.top)[axis],
          .padding_after = Vector2(padding_.right, padding_.bottom)[axis],
          .leading_share = LeadingShare(alignment_)[axis]};
}

void LayoutGroup::Arrange(int axis) {
  const std::vector<Transform*> members = Members();
  const LayoutAxis rules = RulesFor(axis);
  const std::vector<LayoutCell> cells =
      rules.Arrange(SizesOf(members, axis), GetTransform().GetRect().Size()[axis]);

  for (std::size_t index = 0; index < members.size(); ++index) {
    const LayoutCell& cell = cells[index];
    const float size = controls_[axis] ? cell.size : members[index]->GetRect().Size()[axis];
    // A child of 60 in a cell of 100 that starts at 20 goes to 40 with a share of 0.5. A
    // controlled child fills its cell, so nothing shifts.
    Place(*members[index], axis, {cell.start + (cell.size - size) * rules.leading_share, size});
  }
}

}  // namespace rivelane
