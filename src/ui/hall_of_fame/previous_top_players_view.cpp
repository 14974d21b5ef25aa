/*
 * Turns the seasons into one flat list of season and year-title items, and fills recycled cells
 * from it. UpdateDatas sorts and groups the seasons and hands the items to the base list;
 * GetCellSize and UpdateContent both tell a season from a title by the item's Type. A tap on a
 * season's button goes out through the callback that OnCreatedCell copied into the cell.
 */
#include "ui/hall_of_fame/previous_top_players_view.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "base/format.h"
#include "engine/events/button.h"
#include "engine/text/text.h"
#include "foundation/scene/go_helper.h"
#include "host/lua.h"
#include "ui/hall_of_fame/parts.h"
#include "ui/localization/localize_manager.h"
#include "ui/localization/show_literal.h"
#include "ui/profile/profile.h"

namespace rivelane {
namespace {

constexpr int kSeasonTitleKey = 51188;
constexpr int kYearTitleKey = 51189;
constexpr float kSeasonSize = 130;
constexpr float kYearTitleSize = 80;
// Stands for the crown when the scripts give no number, or 0.
constexpr std::int64_t kNoCrown = -1;

PreviousTopPlayersData YearTitle(int year) {
  return {.Type = PreviousTopPlayersData::CellType::SeasonName,
          .SeasonName = Format(LocalizeManager::GetText(kYearTitleKey), year)};
}

}  // namespace

void PreviousTopPlayersView::UpdateDatas(Seasons seasons,
                                         SeasonCallback onSelectedSeasionCallback) {
  // OnCreatedCell copies this into a new cell, so it is stored before the items are set.
  OnSelectedSeasionCallback = std::move(onSelectedSeasionCallback);

  std::ranges::stable_sort(seasons, {}, &RankingHallOfFameTopPlayers::season_id);
  // Only years that have seasons get a title.
  std::map<int, Seasons> years;
  for (auto& season : seasons) years[YearOfSeason(season.season_id)].push_back(std::move(season));

  // Built oldest first with each title ahead of its seasons, then reversed as a whole: 2023,
  // 202311, 202312, 2024, 202401 becomes 202401, 2024, 202312, 202311, 2023.
  std::vector<PreviousTopPlayersData> items;
  for (auto& [year, its_seasons] : years) {
    items.push_back(YearTitle(year));
    for (auto& season : its_seasons) items.push_back({.Data = std::move(season)});
  }
  std::ranges::reverse(items);
  SetCellData(std::move(items));
}

void PreviousTopPlayersView::OnCreatedCell(Cell& cell) {
  static_cast<PreviousTopPlayersCell&>(cell).OnSelectedSeasion = OnSelectedSeasionCallback;
}

float PreviousTopPlayersView::GetCellSize(int index) {
  if (index < 0 || index >= CellDataCount()) return kSpareCellSize;
  const bool is_season = GetCellData()[index].Type == PreviousTopPlayersData::CellType::Normal;
  return is_season ? kSeasonSize : kYearTitleSize;
}

void PreviousTopPlayersCell::UpdateContent(const PreviousTopPlayersData& item) {
  const bool is_season = item.Type == PreviousTopPlayersData::CellType::Normal;
  if (is_season) {
    ShowSeason(item.Data);
  } else {
    ShowTitle(item.SeasonName);
  }
  // A reused cell may hold both parts from earlier items, so the one that is not wanted is
  // switched off.
  if (unit) unit->go->SetActive(is_season);
  GOHelper::SetActive(seasionNameUnit, !is_season);
}

void PreviousTopPlayersCell::ShowSeason(const RankingHallOfFameTopPlayers& season) {
  if (!unit) unit = CreateUnit();
  unit->Set(season);
}

void PreviousTopPlayersCell::ShowTitle(const std::string& title) {
  if (!seasionNameUnit) {
    seasionNameUnit =
        GOHelper::Get<TextGraphic>(CreateHallOfFamePart("Title_Season", GetTransform()));
  }
  ShowLiteral(seasionNameUnit, title);
}

PreviousTopPlayersCell::Unit PreviousTopPlayersCell::CreateUnit() {
  Unit made{.go = CreateHallOfFamePart("Season_Unit", GetTransform())};
  made.text = GOHelper::Get<TextGraphic>(made.go, "Text_Title");
  // The template counts its places from 1, so the four profiles go to "ProfilePos (1)" to
  // "ProfilePos (4)".
  for (int number = 1; Ref<GameObject> & profile : made.userProfiles) {
    const std::string place = fmt::format("ProfilePos ({})", number++);
    profile = Profile::Create(*GOHelper::Find(made.go, place, true));
  }
  // The id is read from the cell's `unit` at the time of the tap, not from the local `made`, which
  // is gone by then. So one listener serves whichever season the cell shows.
  GOHelper::Get<Button>(made.go, "Button")->onClick.AddListener(*this, [this] {
    if (OnSelectedSeasion) OnSelectedSeasion(unit->seasonId);
  });
  return made;
}

void PreviousTopPlayersCell::Unit::Set(const RankingHallOfFameTopPlayers& data) {
  seasonId = data.season_id;
  ShowLiteral(text, SeasonTitle(kSeasonTitleKey, seasonId));
  // Or a title that nobody holds would keep the face from the season shown before.
  for (const Ref<GameObject>& profile : userProfiles) profile->SetActive(false);
  const Ranking& champions = data.hall_of_fame_list;
  for (std::size_t i = 0; i < std::min(champions.size(), kChampions); ++i) SetProfile(champions[i]);
}

void PreviousTopPlayersCell::Unit::SetProfile(const RankingHallOfFame& entry) const {
  if (entry.game_type < kFirstChampionType) return;
  // The index in kChampionTypes is the place: type 11 goes to the first profile, type 10 to the
  // fourth. A type that is not in the table, such as 14, goes to the first.
  const auto* title = std::ranges::find(kChampionTypes, entry.game_type);
  const Ref<GameObject> profile =
      userProfiles[title == std::end(kChampionTypes) ? 0 : title - std::begin(kChampionTypes)];
  const std::int64_t crown = GetSymbolId(seasonId, entry.game_type);
  profile->SetActive(true);
  Profile::Set(*profile, entry.photo_url, crown, 0, 0, 0);
}

std::int64_t PreviousTopPlayersCell::Unit::GetSymbolId(int seasonId, int gameType) {
  const std::int64_t id =
      TrophyIdIn(Lua::Call("Symbols.GetSymbolIDFromType", seasonId, gameType)).value_or(0);
  return id == 0 ? kNoCrown : id;
}

}  // namespace rivelane
