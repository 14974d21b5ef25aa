// Components that act on the graphics of their object and of all below it, while enabled.
#pragma once

#include "engine/scene/behaviour.h"

namespace rivelane {

class CanvasGroup : public Behaviour {
 public:
  // Whether the groups on and above the object let its controls be used.
  static bool AllowInteraction(const GameObject& object);

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;  // Otherwise the pointer goes through.
  bool ignoreParentGroups = false;
};

// What lies outside its rectangle is neither drawn nor hit. If that is turned, the upright
// rectangle around it counts.
class RectMask : public Behaviour {};

}  // namespace rivelane
