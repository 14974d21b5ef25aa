/*
 * Turns changes to a controller's settings, rectangle or children into rebuild requests for its
 * own transform.
 */
#include "engine/layout/layout_controller.h"

#include "engine/layout/layout_rebuild.h"

namespace rivelane {

void LayoutController::RequestLayout() { LayoutRebuild::Request(GetTransform()); }

void LayoutController::RequestLayoutIfEnabled() {
  if (IsActiveAndEnabled()) RequestLayout();
}

}  // namespace rivelane
