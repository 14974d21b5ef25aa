/*
 * Sets the object's size along one axis to its measured minimum or preferred size; an
 * Unconstrained axis keeps its size.
 */
#include "engine/layout/content_size_fitter.h"

#include "engine/layout/layout_source.h"
#include "engine/scene/transform.h"

namespace rivelane {

void ContentSizeFitter::Fit(int axis, FitMode mode) {
  if (mode == FitMode::Unconstrained) return;
  const LayoutSize size = LayoutSizeOf(GetGameObject(), axis);
  GetTransform().SetSize(axis, mode == FitMode::MinSize ? size.min : size.preferred);
}

}  // namespace rivelane
