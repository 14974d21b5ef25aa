/*
 * Makes up the winners of past seasons by arithmetic alone, so that a season gets the same names
 * and sums whenever it is asked for. Both answers share the same champions, and the ranking of a
 * single season adds a winner for each ranked game and channel.
 */
#include "server/hall_of_fame.h"

#include <nlohmann/json.hpp>

#include "server/house.h"

namespace rivelane {
namespace {

constexpr int kChampionTitles[] = {10, 11, 12, 13};
constexpr int kRankedGames[] = {1, 2, 3};  // Cash games, sit-and-go, tournaments.
constexpr int kChannels = 3;

Json Winner(const std::string& site, int season, int game_type, int channel) {
  // Season 202503, game 1, channel 2 gives 202508: remainder 5 of 7 picks Freya, who earns (80 +
  // 7) * 21,500 = 1,870,500 with (80 + 16) * 15 = 1,440 points.
  const unsigned mix = static_cast<unsigned>(season) + 3 * game_type + channel;
  const std::string_view name = kRegulars[mix % std::size(kRegulars)];
  return {{"season_id", season},
          {"game_type", game_type},
          {"channel_id", channel},
          {"nickname", name},
          {"photo_url", PhotoUrl(site, name)},
          {"earning", (channel * 40 + mix % 37) * 21'500},
          {"point", (channel * 40 + mix % 31) * 15}};
}

Json Champions(const std::string& site, int season) {
  Json champions;
  for (const int title : kChampionTitles) {
    // One channel past the ranked ones. A channel adds 40 and the remainders stay below that, so
    // champions out-earn every ranked winner.
    champions.push_back(Winner(site, season, title, kChannels + 1));
  }
  return champions;
}

}  // namespace

Json SeasonList(const std::string& site) {
  Json seasons;
  for (const int season : kPastSeasons) {
    seasons.push_back({{"season_id", season}, {"hall_of_fame_list", Champions(site, season)}});
  }
  return {{"get_ranking_previous_top_players_res", {{"hall_of_fame_top_players", seasons}}}};
}

Json SeasonRanking(const std::string& site, int season) {
  Json winners = Champions(site, season);
  for (const int game : kRankedGames) {
    for (int channel = 1; channel <= kChannels; ++channel) {
      winners.push_back(Winner(site, season, game, channel));
    }
  }
  return {{"get_top_player_symbols_res", {{"hall_of_fame_list", winners}}}};
}

}  // namespace rivelane
