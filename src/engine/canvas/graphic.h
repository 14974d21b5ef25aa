// The base of whatever is drawn on a canvas and can be hit there. It fills its object's rectangle;
// an object shows one graphic.
#pragma once

#include "base/shared.h"
#include "engine/canvas/material.h"
#include "engine/core/math.h"
#include "engine/layout/layout_source.h"
#include "engine/scene/behaviour.h"

namespace rivelane {

class Painter;

class Graphic : public Behaviour, public LayoutSource {
 public:
  // Called for each picture of the screen, which headless may be never. The painter fades and tints
  // by canvas groups, the material and the state; `color` is for the graphic to apply. It must not
  // change the scene or call a script.
  virtual void Paint(Painter& painter) = 0;

  LayoutSize GetLayoutSize(int /*axis*/) const override { return {}; }

  Color color = kWhite;
  // Whether the pointer stops at its rectangle, however transparent.
  bool raycastTarget = true;
  Shared<Material> material;
  // Set by the control that it belongs to, while that is pressed or not interactable.
  Color state_tint = kWhite;

 protected:
  Graphic() = default;

  // For when the size that it asks for has changed.
  void RequestLayout();

  void OnEnable() override { RequestLayout(); }
  void OnDisable() override { RequestLayout(); }
};

}  // namespace rivelane
