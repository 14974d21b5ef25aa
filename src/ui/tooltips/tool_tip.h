// Small panels that explain an element of the screen. One is shown at a time, as a child of its
// element, until the player taps anywhere.
#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace rivelane {

class ToolTip {
 public:
  // Each has the template of its name under "Prefabs/Tip/".
  enum class ToolTipType {
    Tip_Achievement_Info,
    Tip_CashBack_Info,
    Tip_Dailystreak,
    Tip_LoginReward,
    Tip_DefaultText,
    Tip_DefaultText_LargeText,
    Tip_PreferenceInfo,
    Tip_PreferenceInfo_StatView,
    Tip_ContinuePurchase_Reward,
    Tip_Checkin2,
    MAX,
  };

  class ToolTipController;

  // Within the screen's sides and pointing at `trParent`. A frame later, when the caller has filled
  // it in, it appears, raised by the height of `trMove`. Null if the scripts have no lobby.
  static Ref<GameObject> ShowTooltip(Transform& trParent, Transform& trMove, ToolTipType type);
  // Where its template puts it.
  static Ref<GameObject> ShowTooltip_FixedPosition(Transform& trParent, ToolTipType type);
  static void ShowDefaultTextTooltip(Transform& trParent, const std::string& text, bool bLarge);
};

}  // namespace rivelane
