// What an object asks of a layout group or a content fitter. Its components each have a say.
#pragma once

#include "engine/layout/layout_axis.h"

namespace rivelane {

class GameObject;

// In a LayoutSize, leaves that measure to the object's other components.
inline constexpr float kNoWish = -1;

// For a Behaviour that has a size of its own. Whenever its answer changes, and when it is enabled
// or disabled, it calls LayoutRebuild::Request.
class LayoutSource {
 public:
  // A later one overrules an earlier one, so a panel fits its children and not its background.
  enum class Rank { Graphic, Group, Element };

  virtual ~LayoutSource() = default;

  // Along x (axis 0) or y (axis 1). Widths are settled before any height is asked for.
  virtual LayoutSize GetLayoutSize(int axis) const = 0;
  virtual Rank GetLayoutRank() const { return Rank::Graphic; }
};

// Of all its enabled sources together. A measure that none of them gives is 0.
LayoutSize LayoutSizeOf(const GameObject& object, int axis);

}  // namespace rivelane
