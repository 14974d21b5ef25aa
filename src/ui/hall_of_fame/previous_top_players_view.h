// The hall of fame's list of past seasons, each with the faces of its champions.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "ui/hall_of_fame/rankings.h"
#include "ui/lists/infinity_scroll.h"

namespace rivelane {

class TextGraphic;

using SeasonCallback = std::function<void(int seasonId)>;

struct PreviousTopPlayersData {
  // A season, or the title of a year.
  enum class CellType { Normal, SeasonName };

  CellType Type = CellType::Normal;
  RankingHallOfFameTopPlayers Data;
  std::string SeasonName;
};

class PreviousTopPlayersView final : public InfinityScroll<PreviousTopPlayersData> {
 public:
  // The newest season comes first, and each year's title after that year's seasons.
  void UpdateDatas(Seasons seasons, SeasonCallback onSelectedSeasionCallback);

 private:
  void OnCreatedCell(Cell& cell) override;
  float GetCellSize(int index) override;

  SeasonCallback OnSelectedSeasionCallback;
};

// It makes its season unit and its title when it first needs them, and shows one of the two.
class PreviousTopPlayersCell final : public InfinityScrollCell<PreviousTopPlayersData> {
 public:
  void UpdateContent(const PreviousTopPlayersData& item) override;

  SeasonCallback OnSelectedSeasion;
  float PositionX = 0;  // Where it rests.

 private:
  struct Unit {
    static constexpr std::size_t kChampions = std::size(kChampionTypes);

    void Set(const RankingHallOfFameTopPlayers& data);
    void SetProfile(const RankingHallOfFame& entry) const;
    static std::int64_t GetSymbolId(int seasonId, int gameType);

    Ref<GameObject> go;
    Ref<TextGraphic> text;
    std::array<Ref<GameObject>, kChampions> userProfiles;
    int seasonId = 0;
  };

  void OnStart() override { PositionX = GetTransform().GetLocalPosition().x; }

  void ShowSeason(const RankingHallOfFameTopPlayers& season);
  void ShowTitle(const std::string& title);
  Unit CreateUnit();

  std::optional<Unit> unit;
  Ref<TextGraphic> seasionNameUnit;
};

}  // namespace rivelane
