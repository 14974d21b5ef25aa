// The ranking of one season: its champions, and then the best of the cash games, the sit-and-gos
// and the tournaments, each under a title.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/motion/animation_curve.h"
#include "ui/hall_of_fame/rankings.h"
#include "ui/hall_of_fame/top_player_hof_rows.h"
#include "ui/lists/infinity_scroll.h"

namespace rivelane {

struct TopPlayerHOFScrollData {
  // clang-format off
  enum class CellType {
    Title_Champion, Champion, Champion_ST,
    Title_CashGame, CashGame,
    Title_SitNGo, SitNGo,
    Title_Tournament, Tournament,
    MAX,
  };
  // clang-format on

  CellType Type = CellType::Title_Champion;
  std::optional<RankingHallOfFame> Data;  // None for a title.
  std::int64_t SymbolId = 0;              // The crown or bracelet that the rank earns.
};

class TopPlayerHOFScrollView final : public InfinityScroll<TopPlayerHOFScrollData> {
 public:
  // Goes back to the top, where the rows fly in. Those of an unknown game type are left out.
  void UpdateDatas(Ranking records);

 private:
  void PreUpdateCell(Cell& cell) override;
  float GetCellSize(int index) override;

  bool RunInFX = false;
};

// It keeps a row of each kind that it has shown.
class TopPlayerHOFScrollCell final : public InfinityScrollCell<TopPlayerHOFScrollData> {
 public:
  void UpdateContent(const TopPlayerHOFScrollData& item) override;

  AnimationCurve Curve;  // The ease of the flight.
  bool RunInFX = false;  // Whether the next row that it shows flies in.

 private:
  using CellType = TopPlayerHOFScrollData::CellType;

  std::unique_ptr<TopPlayerHOFCellUI> CreateUI(CellType type);
  void RunInFxInternal(Transform& t);

  std::array<std::unique_ptr<TopPlayerHOFCellUI>, static_cast<int>(CellType::MAX)> Children;
};

}  // namespace rivelane
