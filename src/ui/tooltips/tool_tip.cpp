/*
 * Passes each request on to the one ToolTipController, which does the work and keeps the panel.
 * The references given here become Refs on the way, as the controller's methods take them.
 */
#include "ui/tooltips/tool_tip.h"

#include "ui/tooltips/tool_tip_controller.h"

namespace rivelane {

Ref<GameObject> ToolTip::ShowTooltip(Transform& trParent, Transform& trMove, ToolTipType type) {
  return ToolTipController::Instance()->ShowTooltip(trParent, trMove, type);
}

Ref<GameObject> ToolTip::ShowTooltip_FixedPosition(Transform& trParent, ToolTipType type) {
  return ToolTipController::Instance()->ShowTooltip_FixedPosition(trParent, type);
}

void ToolTip::ShowDefaultTextTooltip(Transform& trParent, const std::string& text, bool bLarge) {
  ToolTipController::Instance()->ShowDefaultTextTooltip(trParent, text, bLarge);
}

}  // namespace rivelane
