/*
 * Creates league emblems and switches their badge, number and name. Set looks the parts up once
 * and stores them in a Data component on the emblem, and the later calls read them from there. On
 * an emblem without that component, SetLeague and SetEnableLeagueName do nothing. A league number
 * is also the index into the tier table.
 */
#include "ui/profile/league_emblem.h"

#include <algorithm>

#include "base/format.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "foundation/assets/assets.h"
#include "foundation/scene/go_helper.h"
#include "ui/localization/localize_manager.h"
#include "ui/localization/localize_text_component.h"

namespace rivelane {
namespace {

// The two tiers of a pair share one name key: BEGINNER1 and BEGINNER2 both use 55150.
struct Tier {
  std::string_view badge;
  int name_key;
  bool name_is_pattern = false;  // Then the text table doubles its braces.
};

// In the order of LeagueGrade.
constexpr Tier kTierTable[LeagueEmblem::kTiers] = {
    {"BG/0_NEWBIE", 40650},          {"BG/1_BEGINNER1", 55150, true},
    {"BG/2_BEGINNER2", 55150, true}, {"BG/3_AMATEUR1", 55155, true},
    {"BG/4_AMATEUR2", 55155, true},  {"BG/5_EXPERT1", 55160, true},
    {"BG/6_EXPERT2", 55160, true},   {"BG/7_SEMI_PRO1", 55165, true},
    {"BG/8_SEMI_PRO2", 55165, true}, {"BG/9_PRO", 55170, true},
    {"BG/10_VETERAN", 55175},        {"BG/11_ALL_STAR", 55180},
    {"BG/12_MASTER", 55185},         {"BG/13_CHAMPION", 55190},
    {"BG/14_WORLD_CLASS", 55195},    {"BG/15_LEGEND", 55200},
};

}  // namespace

Ref<GameObject> LeagueEmblem::Create(Ref<Transform> parent, bool needFx) {
  const Ref<GameObject> emblem = Assets::Instantiate(
      needFx ? "Prefabs/Common/LeagueEmblem_FX" : "Prefabs/Common/LeagueEmblem", parent);
  if (emblem) Set(*emblem);
  return emblem;
}

void LeagueEmblem::Set(GameObject& emblem) {
  // A second call leaves the existing component as it is, so the parts are looked up once per
  // emblem.
  if (Get(emblem)) return;
  Data& data = *emblem.AddComponent<Data>();
  // Fills the images in table order, so that BgImages[i] belongs to tier i.
  std::ranges::transform(kTierTable, data.BgImages.begin(), [&](const Tier& tier) {
    return GOHelper::Get<Image>(emblem, tier.badge);
  });
  data.LeagueNoText = GOHelper::Get<TextGraphic>(emblem, "Text_LeagueNo");
  data.LeagueNameText = GOHelper::Get<LocalizeTextComponent>(emblem, "Text_LeagueName");
}

void LeagueEmblem::SetLeague(const GameObject& emblem, int league) {
  const Data* data = Get(emblem).Get();
  if (!data) return;
  // A negative league counts as 0, which shows the first badge and an empty number. One past the
  // last tier shows no badge, but its number is still written.
  league = std::max(league, 0);
  for (int tier = 0; tier < kTiers; ++tier) {
    GOHelper::SetActive(data->BgImages[tier], tier == league);
  }
  if (data->LeagueNoText) data->LeagueNoText->SetText(league > 0 ? std::to_string(league) : "");
}

void LeagueEmblem::SetEnableLeagueName(const GameObject& emblem, bool enable) {
  if (const Ref<Data> data = Get(emblem)) GOHelper::SetActive(data->LeagueNameText, enable);
}

// A league past the last tier has an empty name, so this clears the label.
void LeagueEmblem::SetLeagueName(const Data& data, int league) {
  const std::string name = GetName(league);
  if (data.LeagueNameText) data.LeagueNameText->SetText(name);
}

std::string LeagueEmblem::GetName(int league) {
  if (league >= kTiers) return {};
  const Tier& tier = kTierTable[std::max(league, 0)];
  const std::string name = LocalizeManager::GetText(tier.name_key);
  // Formatting without arguments turns the doubled braces into single ones. Names that are not
  // patterns skip it, since a single brace in them would be read as a placeholder.
  return tier.name_is_pattern ? Format(name) : name;
}

}  // namespace rivelane
