// Builds trophies from their ids. The scripts say which season an id belongs to; a season's own
// design comes in a bundle, and until that is downloaded a built-in one stands in.
#pragma once

#include <cstdint>

#include "engine/scene/game_object.h"

namespace rivelane {

// Each trophy is the caller's own, normalized under the parent. One that cannot be built is logged
// and gives null. A script's table that lacks one of its numbers throws.
class Symbols {
 public:
  static constexpr std::string_view kCountText = "Trophy/Text_Count";

  static Ref<GameObject> GetRing(Ref<Transform> parent, std::int64_t id, int count);
  static Ref<GameObject> GetBracelet(Ref<Transform> parent, std::int64_t id);
  static Ref<GameObject> GetCrown(Ref<Transform> parent, std::int64_t id);
  // A crown and its frame share an id.
  static Ref<GameObject> GetCrownFrame(Ref<Transform> parent, std::int64_t id);

  // Fills in whichever of the year and season texts the trophy has.
  static void SetSeasonInfo(Ref<GameObject> go, std::int64_t id);
};

}  // namespace rivelane
