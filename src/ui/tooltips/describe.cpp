/*
 * Registers the tooltip kinds and the calls that show them, so that scripts can reach both by
 * name. The functions are static, so they are called without a ToolTip object. Each list of
 * parameter names belongs to the function registered just before it and follows the order of its
 * parameters.
 */
#include "ui/describe.h"

#include "reflect/registry.h"
#include "ui/tooltips/tool_tip.h"

namespace rivelane {

void DescribeTooltips(reflect::Registry& registry) {
  using enum ToolTip::ToolTipType;
  // A new kind needs a pair here as well as its enumerator. MAX is registered too, but it is no
  // panel: the controller throws OutOfRangeError for it.
  registry.Enum<ToolTip::ToolTipType>("ToolTipType",
                                      {{"Tip_Achievement_Info", Tip_Achievement_Info},
                                       {"Tip_CashBack_Info", Tip_CashBack_Info},
                                       {"Tip_Dailystreak", Tip_Dailystreak},
                                       {"Tip_LoginReward", Tip_LoginReward},
                                       {"Tip_DefaultText", Tip_DefaultText},
                                       {"Tip_DefaultText_LargeText", Tip_DefaultText_LargeText},
                                       {"Tip_PreferenceInfo", Tip_PreferenceInfo},
                                       {"Tip_PreferenceInfo_StatView", Tip_PreferenceInfo_StatView},
                                       {"Tip_ContinuePurchase_Reward", Tip_ContinuePurchase_Reward},
                                       {"Tip_Checkin2", Tip_Checkin2},
                                       {"MAX", MAX}});

  registry.Class<ToolTip>("ToolTip")
      .Constructor<>()
      .Function("ShowTooltip", ToolTip::ShowTooltip)
      .Names("trParent, trMove, type")
      .Function("ShowTooltip_FixedPosition", ToolTip::ShowTooltip_FixedPosition)
      .Names("trParent, type")
      .Function("ShowDefaultTextTooltip", ToolTip::ShowDefaultTextTooltip)
      .Names("trParent, text, bLarge");
}

}  // namespace rivelane
