/*
 * Stores the sizes that an object asks for, and requests a rebuild when they are set or the
 * element is switched on or off.
 */
#include "engine/layout/layout_element.h"

#include "engine/layout/layout_rebuild.h"

namespace rivelane {

void LayoutElement::SetLayoutSize(int axis, const LayoutSize& size) {
  // An axis other than 0 or 1 throws here, before anything is requested.
  sizes_.at(axis) = size;
  LayoutRebuild::Request(GetTransform());
}

void LayoutElement::SetIgnoresLayout(bool ignores) {
  ignores_layout_ = ignores;
  LayoutRebuild::Request(GetTransform());
}

void LayoutElement::OnEnable() { LayoutRebuild::Request(GetTransform()); }

void LayoutElement::OnDisable() { LayoutRebuild::Request(GetTransform()); }

}  // namespace rivelane
