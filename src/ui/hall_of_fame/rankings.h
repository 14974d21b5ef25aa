// The web server's two answers for the hall of fame. The records' fields are named as their keys.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rivelane {

// The game types of the rankings.
inline constexpr int kCashGameType = 1;
inline constexpr int kSitNGoType = 2;
inline constexpr int kTournamentType = 3;
inline constexpr int kFirstChampionType = 10;
inline constexpr int kChampionTypes[] = {11, 12, 13, 10};  // In the order in which they are shown.

// One ranked player of one season, game type and channel.
struct RankingHallOfFame {
  std::int64_t season_id = 0;
  std::int32_t ranking = 0;
  std::int32_t game_type = 0;
  std::int32_t channel_id = 0;
  std::uint64_t user_id = 0;
  std::string nickname;
  std::string photo_url;
  std::int64_t earning = 0;
  std::int64_t point = 0;
  std::int64_t symbol_id = 0;  // A ring.
  std::int32_t symbol_count = 0;
};

// A season's champions.
struct RankingHallOfFameTopPlayers {
  std::int32_t season_id = 0;
  std::vector<RankingHallOfFame> hall_of_fame_list;
};

using Seasons = std::vector<RankingHallOfFameTopPlayers>;
using Ranking = std::vector<RankingHallOfFame>;

// These throw unless the text is such an answer, with its list, and each value is of its field's
// kind. A null is no list, not even a season's champions; a season without their key has none.
// Within a record, a missing key or a null leaves the default. A season whose id is too short to
// hold a month is logged and left out.
Seasons ParseSeasons(std::string_view answer);
Ranking ParseRanking(std::string_view answer);

// A season's id is the decimal number YYYYMM.
int YearOfSeason(int season_id);
// The text of `pattern_key`, with the year for {0} and the month's name for {1}.
std::string SeasonTitle(int pattern_key, int season_id);

}  // namespace rivelane
