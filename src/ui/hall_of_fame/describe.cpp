/*
 * Registers the hall of fame's popup, lists and cells with the reflection registry, each under its
 * class name and with its base class. The two Curve members are also registered as template
 * fields, which ties that name to the C++ member.
 */
#include "ui/describe.h"

#include "reflect/registry.h"
#include "ui/hall_of_fame/previous_top_players_view.h"
#include "ui/hall_of_fame/top_player_hof_popup.h"
#include "ui/hall_of_fame/top_player_hof_scroll_view.h"

namespace rivelane {

void DescribeHallOfFame(reflect::Registry& registry) {
  registry.Class<TopPlayerHOFPopup, Behaviour>("TopPlayerHOFPopup")
      .TemplateField("Curve", &TopPlayerHOFPopup::Curve);

  registry.Class<PreviousTopPlayersView, RecyclingList>("PreviousTopPlayersView");
  registry.Class<PreviousTopPlayersCell, RecycledCell>("PreviousTopPlayersCell");

  registry.Class<TopPlayerHOFScrollView, RecyclingList>("TopPlayerHOFScrollView");
  registry.Class<TopPlayerHOFScrollCell, RecycledCell>("TopPlayerHOFScrollCell")
      .TemplateField("Curve", &TopPlayerHOFScrollCell::Curve);
}

}  // namespace rivelane
