/*
 * Registers the profile components and their symbol enum with the reflection registry under fixed
 * names. Those names are strings kept apart from the C++ identifiers, so renaming a member here
 * does not change the name it is registered under.
 */
#include "ui/describe.h"

#include "reflect/registry.h"
#include "ui/profile/daily_streak.h"
#include "ui/profile/make_symbol.h"

namespace rivelane {

void DescribeProfile(reflect::Registry& registry) {
  using Kind = UserInfo::SymbolType;
  registry.Enum<Kind>("OstrandAction.UserInfo.SymbolType", {{"Unknown", Kind::Unknown},
                                                            {"Rings", Kind::Rings},
                                                            {"Bracelets", Kind::Bracelets},
                                                            {"Crowns", Kind::Crowns},
                                                            {"MAX", Kind::MAX}});

  // Names gives the parameter names of the method registered just before it, so the two calls have
  // to stay together and in order.
  registry.Class<MakeSymbolComponent, Behaviour>("MakeSymbolComponent")
      .TemplateField("_symbolType", &MakeSymbolComponent::_symbolType)
      .TemplateField("_lItemID", &MakeSymbolComponent::_lItemID)
      .TemplateField("_iCount", &MakeSymbolComponent::_iCount)
      .Method("SetCount", &MakeSymbolComponent::SetCount)
      .Names("count");

  using FromSeason = MakeSymbolFromSeasonIdComponent;
  // Only fields are registered for this one, no methods.
  registry.Class<FromSeason, Behaviour>("MakeSymbolFromSeasonIdComponent")
      .TemplateField("_symbolType", &FromSeason::_symbolType)
      .TemplateField("_channelId", &FromSeason::_channelId)
      .TemplateField("_gameType", &FromSeason::_gameType);

  // MarkDone is left out, so it can't be reached by name. The parameter names match those in the
  // class's declaration.
  registry.Class<DailyStreakComponent, Behaviour>("DailyStreakComponent")
      .Method("Init", &DailyStreakComponent::Init)
      .Names("showTipBG")
      .Method("Set", &DailyStreakComponent::Set)
      .Names("streak")
      .Method("ShowFull", &DailyStreakComponent::ShowFull)
      .Names("from");
}

}  // namespace rivelane
