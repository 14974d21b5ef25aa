// Operations on a league's emblem: a badge for each tier, of which one shows, a number and a name.
#pragma once

#include <array>
#include <string>

#include "engine/scene/game_object.h"

namespace rivelane {

class Image;
class LocalizeTextComponent;
class TextGraphic;

// clang-format off
enum class LeagueGrade {
  NEWBIE, BEGINNER_1, BEGINNER_2, AMATEUR_1, AMATEUR_2, EXPERT_1, EXPERT_2, SEMI_PRO_1, SEMI_PRO_2,
  PRO, VETERAN, ALL_STAR, MASTER, CHAMPION, WORLD_CLASS, LEGEND, MAX,
};
// clang-format on

// A league is the number of a LeagueGrade. Below 0 it counts as 0; from MAX on it has no badge and
// no name.
class LeagueEmblem {
 public:
  static constexpr int kTiers = static_cast<int>(LeagueGrade::MAX);

  // An emblem's parts. It is a component of the emblem, so that it goes when that does.
  struct Data final : Component {
    std::array<Ref<Image>, kTiers> BgImages;
    Ref<TextGraphic> LeagueNoText;
    Ref<LocalizeTextComponent> LeagueNameText;
  };

  static Ref<GameObject> Create(Ref<Transform> parent, bool needFx);

  // Finds the parts of an emblem that was made in some other way, once.
  static void Set(GameObject& emblem);
  static Ref<Data> Get(const GameObject& emblem) { return emblem.GetComponent<Data>(); }

  // These two do nothing before Set.
  static void SetLeague(const GameObject& emblem, int league);
  static void SetEnableLeagueName(const GameObject& emblem, bool enable);

  static void SetLeagueName(const Data& data, int league);
  static std::string GetName(int league);
};

}  // namespace rivelane
