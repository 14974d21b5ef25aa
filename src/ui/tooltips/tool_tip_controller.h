// Makes, places and hides the panels that ToolTip is asked for.
#pragma once

#include <array>
#include <string>

#include "engine/assets/template.h"
#include "engine/canvas/camera.h"
#include "foundation/component_singleton.h"
#include "ui/tooltips/tool_tip.h"

namespace rivelane {

// Elements are held by Ref here: one may lie on the panel that is about to be hidden.
class ToolTip::ToolTipController : public ComponentSingleton<ToolTipController> {
 public:
  Ref<GameObject> ShowTooltip(Ref<Transform> trParent, Ref<Transform> trMove, ToolTipType type);
  Ref<GameObject> ShowTooltip_FixedPosition(Ref<Transform> trParent, ToolTipType type);
  void ShowDefaultTextTooltip(Ref<Transform> trParent, const std::string& text, bool bLarge);
  void HideTooltip();

 protected:
  void OnDestroy() override { Terminate(); }

 private:
  Ref<GameObject> InstantiateTooltip(Ref<Transform> trParent, ToolTipType type);
  Ref<GameObject> CreateTooltip(Ref<Transform> trParent, ToolTipType type);

  bool FindLobby();
  void KeepOnScreen(Transform& panel);
  void CatchClicks(Ref<GameObject> panel, bool keep_screen_scale);

  void Raise(Ref<GameObject> panel, Ref<Transform> element);
  static Routine DoMoveY(Ref<GameObject> panel, Ref<Transform> element);

  std::array<Shared<Template>, static_cast<std::size_t>(ToolTipType::MAX)> _prefab;
  Ref<GameObject> _goTooltip;
  // Each is looked up again once it has been destroyed.
  Ref<Camera> _guiCamera;
  Ref<Transform> _viewRT;
};

}  // namespace rivelane
