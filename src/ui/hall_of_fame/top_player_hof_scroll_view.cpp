/*
 * Lays a season's ranking out as a flat list of titles and player rows, and fills recycled cells
 * from it. kSections sets the order of the groups, and kRowKinds gives each item type its height,
 * template and row class. The view's RunInFX is set only while UpdateDatas hands over its items:
 * PreUpdateCell copies it to the cells, so those filled then fly in, and those filled later by
 * scrolling appear in place.
 */
#include "ui/hall_of_fame/top_player_hof_scroll_view.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/scope_exit.h"
#include "engine/motion/tweens.h"
#include "foundation/debug.h"
#include "host/lua.h"
#include "ui/hall_of_fame/parts.h"

namespace rivelane {
namespace {

using RowType = TopPlayerHOFScrollData::CellType;

constexpr float kFlightStartY = -2000;
constexpr float kFlightSeconds = 1;
constexpr float kFlightDelay = 0.3F;
constexpr float kFlightDelayPerRow = 0.1F;

template <class Row>
std::unique_ptr<TopPlayerHOFCellUI> PlayerRow(GameObject& go) {
  auto row = std::make_unique<Row>(go);
  // Called here rather than in the base constructor, where the subclass's Init and paths would not
  // yet be in force.
  row->Init();
  return row;
}

// No Init, as a title has none of a player's parts. UpdateContent calls the setters only for items
// with Data.
std::unique_ptr<TopPlayerHOFCellUI> TitleRow(GameObject& go) {
  return std::make_unique<TopPlayerHOFCellUI>(go);
}

struct RowKind {
  float size;
  std::string_view part;
  std::unique_ptr<TopPlayerHOFCellUI> (*make)(GameObject&);
  bool counts_points = false;  // Otherwise it counts chips.
};

// In the order of the cell types.
constexpr RowKind kRowKinds[] = {
    {50, "Title_Champions", TitleRow},
    {110, "Champion_Unit", PlayerRow<TopPlayerHOF_Champion_CellUI>},
    {110, "Champion_Unit", PlayerRow<TopPlayerHOF_Champion_ST_CellUI>, true},
    {50, "Title_Cashgame", TitleRow},
    {72, "Cashgame_Unit", PlayerRow<TopPlayerHOFCellUI>},
    {50, "Title_SitNGo", TitleRow},
    {72, "Sitngo_Unit", PlayerRow<TopPlayerHOF_ST_CellUI>, true},
    {50, "Title_Tournament", TitleRow},
    {72, "Tournament_Unit", PlayerRow<TopPlayerHOF_ST_CellUI>, true},
};

// The type itself is the index, so a new cell type needs its entry at the same position in
// kRowKinds.
const RowKind& RowKindOf(RowType type) { return kRowKinds[static_cast<int>(type)]; }

struct Section {
  int game_type;
  RowType row;
  std::optional<RowType> title;  // Shown only if the section has rows.
};

// From the top, below the champions' title.
constexpr Section kSections[] = {
    {kChampionTypes[0], RowType::Champion},
    {kChampionTypes[1], RowType::Champion_ST},
    {kChampionTypes[2], RowType::Champion_ST},
    {kChampionTypes[3], RowType::Champion},
    {kCashGameType, RowType::CashGame, RowType::Title_CashGame},
    {kSitNGoType, RowType::SitNGo, RowType::Title_SitNGo},
    {kTournamentType, RowType::Tournament, RowType::Title_Tournament},
};

std::int64_t TrophyOf(const RankingHallOfFame& record) {
  constexpr std::string_view kQuestion = "Symbols.GetSymbolIDFromSeasonID";
  const std::optional<std::int64_t> id =
      TrophyIdIn(Lua::Call(kQuestion, record.season_id, record.game_type, record.channel_id));
  // The player is still shown, without a trophy, since SetSymbol takes 0 for none.
  if (!id) Debug::LogError(fmt::format("{} gave no number", kQuestion));
  return id.value_or(0);
}

void FillRow(TopPlayerHOFCellUI& row, const TopPlayerHOFScrollData& item) {
  using Trophy = UserInfo::SymbolType;
  // Data must be set, which UpdateContent checks before the call.
  const RankingHallOfFame& player = *item.Data;
  const bool is_champion = player.game_type >= kFirstChampionType;
  row.SetNickname(player.nickname);
  row.SetPicture(player.photo_url);
  row.SetSymbol(is_champion ? Trophy::Crowns : Trophy::Bracelets, item.SymbolId, 1);
  row.SetPoint(RowKindOf(item.Type).counts_points ? player.point : player.earning);
  // Fit for all kinds of row, because SetRing does nothing in those that show no ring.
  row.SetRing(player.symbol_id, player.symbol_count);
}

}  // namespace

void TopPlayerHOFScrollView::UpdateDatas(Ranking records) {
  // Higher channels come first within a section; players of the same channel keep the server's
  // order.
  std::ranges::stable_sort(records, std::greater(), &RankingHallOfFame::channel_id);
  std::vector<TopPlayerHOFScrollData> items{{RowType::Title_Champion}};
  for (const Section& section : kSections) {
    std::optional<RowType> title = section.title;
    for (const RankingHallOfFame& record : records) {
      if (record.game_type != section.game_type) continue;
      // The exchange empties `title`, so only the section's first row brings one: two cash players
      // give a title and two rows, none gives nothing.
      if (title) items.push_back({*std::exchange(title, std::nullopt)});
      items.push_back({section.row, record, TrophyOf(record)});
    }
  }

  // To the top first, so that the rows which fly in are those that will be in view.
  GetScrollRect()->StopMovement();
  Select(0);
  if (CellDataCount() > 0) OnScrolled(GetScrollRect()->GetNormalizedPosition());

  RunInFX = true;
  // Clears the flag even if the update throws, or rows would fly in on later scrolling.
  const ScopeExit done([this] { RunInFX = false; });
  // This counts the old items: there are none before the first ranking, or after the popup has
  // emptied the list.
  if (CellDataCount() == 0) {
    SetCellData(std::move(items));
  } else {
    UpdateCellData(std::move(items));
  }
}

void TopPlayerHOFScrollView::PreUpdateCell(Cell& cell) {
  static_cast<TopPlayerHOFScrollCell&>(cell).RunInFX = RunInFX;
}

float TopPlayerHOFScrollView::GetCellSize(int index) {
  if (index < 0 || index >= CellDataCount()) return kSpareCellSize;
  return RowKindOf(GetCellData()[index].Type).size;
}

void TopPlayerHOFScrollCell::UpdateContent(const TopPlayerHOFScrollData& item) {
  // A row is made when its type first comes up and is then kept, so a cell may own several and
  // shows the one for its item.
  auto& row = Children[static_cast<int>(item.Type)];
  if (!row) row = CreateUI(item.Type);
  for (const auto& child : Children) {
    if (child) child->Go->SetActive(child == row);
  }
  if (item.Data) FillRow(*row, item);

  // It may still be on a flight for its last item.
  Transform& place = row->Go->GetTransform();
  Tweens::Kill(place);
  place.SetLocalPosition(Vector3(0));
  if (RunInFX) RunInFxInternal(place);
}

std::unique_ptr<TopPlayerHOFCellUI> TopPlayerHOFScrollCell::CreateUI(CellType type) {
  const RowKind& kind = RowKindOf(type);
  return kind.make(*CreateHallOfFamePart(kind.part, GetTransform()));
}

void TopPlayerHOFScrollCell::RunInFxInternal(Transform& t) {
  // The popup slid the cell away when the last season was left.
  Tweens::Kill(GetTransform());
  SetOffsetHorizontal(0, 0);

  // Spent here, so that one setting of the flag starts one flight.
  RunInFX = false;
  // Moved at once, because the tween waits first and the row would otherwise be seen in its place
  // until then.
  t.SetLocalPosition({0, kFlightStartY, 0});
  // Index 0 waits 0.3 seconds and index 5 waits 0.3 + 0.1 * 5 = 0.8, so the rows arrive one after
  // another from the top.
  Tweens::MoveY(t, 0, kFlightSeconds)
      ->SetDelay(kFlightDelay + kFlightDelayPerRow * static_cast<float>(DataIndex()))
      ->SetEase(Curve);
}

}  // namespace rivelane
