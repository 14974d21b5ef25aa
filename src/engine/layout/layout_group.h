// Puts its active children in a row or a column. It takes over their anchors and positions and,
// along an axis that it controls, their sizes.
#pragma once

#include <vector>

#include "engine/layout/alignment.h"
#include "engine/layout/layout_controller.h"
#include "engine/layout/layout_source.h"

namespace rivelane {

// Room kept free inside the edges of a rectangle.
struct Padding {
  bool operator==(const Padding&) const = default;

  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

class LayoutGroup : public LayoutController, public LayoutSource {
 public:
  Padding GetPadding() const { return padding_; }
  void SetPadding(Padding padding) { Change(padding_, padding); }
  float GetSpacing() const { return spacing_; }
  void SetSpacing(float spacing) { Change(spacing_, spacing); }
  Alignment GetChildAlignment() const { return alignment_; }
  void SetChildAlignment(Alignment alignment) { Change(alignment_, alignment); }

  // Whether children get the size that they ask for, or keep the one they have.
  bool ControlsChildWidth() const { return controls_.x; }
  void SetControlsChildWidth(bool controls) { Change(controls_.x, controls); }
  bool ControlsChildHeight() const { return controls_.y; }
  void SetControlsChildHeight(bool controls) { Change(controls_.y, controls); }

  // Whether spare room is shared out even among children that ask for none.
  bool ExpandsChildWidth() const { return expands_.x; }
  void SetExpandsChildWidth(bool expands) { Change(expands_.x, expands); }
  bool ExpandsChildHeight() const { return expands_.y; }
  void SetExpandsChildHeight(bool expands) { Change(expands_.y, expands); }

  LayoutSize GetLayoutSize(int axis) const override;
  Rank GetLayoutRank() const override { return Rank::Group; }

  void SetLayoutHorizontal() override { Arrange(0); }
  void SetLayoutVertical() override { Arrange(1); }

 protected:
  explicit LayoutGroup(int stacking_axis) : stacking_axis_(stacking_axis) {}

 private:
  std::vector<Transform*> Members() const;
  std::vector<LayoutSize> SizesOf(const std::vector<Transform*>& members, int axis) const;
  LayoutAxis RulesFor(int axis) const;
  void Arrange(int axis);

  const int stacking_axis_;
  Padding padding_;
  float spacing_ = 0;
  Alignment alignment_ = Alignment::UpperLeft;
  glm::bvec2 controls_{false};
  glm::bvec2 expands_{false};
};

class HorizontalLayoutGroup final : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(1) {}
};

}  // namespace rivelane
