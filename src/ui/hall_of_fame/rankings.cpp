/*
 * Reads the server's JSON answers into seasons and rankings, and derives years and titles from
 * season ids. ParseSeasons and ParseRanking first find the list inside its envelope, then fill the
 * records field by field through ReadField. A value of the wrong kind throws, so no half-read list
 * is returned.
 */
#include "ui/hall_of_fame/rankings.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "base/json.h"
#include "foundation/debug.h"
#include "ui/localization/localize_manager.h"

namespace rivelane {
namespace {

constexpr int kLowestSeasonId = 100'000;
constexpr int kMonthNameKey = 52799;  // Plus the month.

// Null if it is missing.
const Json& MemberOf(const Json& record, const char* key) {
  // Static, because the function returns a reference, which needs something that outlives the
  // call.
  static const Json kMissing;
  if (!record.is_object()) throw FormatError(fmt::format("\"{}\" must be in an object", key));
  return record.contains(key) ? record[key] : kMissing;
}

template <class T>
bool FitsField(const Json& value) {
  // Range is checked before the conversion, which would cut a number silently: 3000000000 is
  // refused for a 32-bit field. Unsigned values are tested apart, as a large user id may not fit a
  // signed 64-bit integer. A number with a decimal point is refused too.
  if constexpr (std::integral<T>) {
    if (value.is_number_unsigned()) return std::in_range<T>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<T>(value.get<std::int64_t>());
  } else {
    return value.is_string();
  }
}

template <class T>
void ReadField(const Json& record, const char* key, T& field) {
  const Json& value = MemberOf(record, key);
  if (value.is_null()) return;
  if (!FitsField<T>(value)) {
    throw FormatError(fmt::format("\"{}\" cannot be that {}", key, value.type_name()));
  }
  value.get_to(field);
}

// A missing list has no elements. A null must not pass for an empty list: both answers are kept
// for good, and a server that has lost a list has not emptied it.
const Json& ListIn(const Json& record, const char* key) {
  const Json& list = MemberOf(record, key);
  // A missing key comes back as a null value, and a loop over that runs zero times. `contains`
  // tells it from a null that the server sent.
  if (list.is_array() || !record.contains(key)) return list;
  throw FormatError(fmt::format("\"{}\" is {}", key, list.is_null() ? "null" : "no array"));
}

// The server also answers with errors, and those must not pass for an empty list.
const Json& ListOfAnswer(const Json& answer, const char* envelope, const char* key) {
  const Json& body = MemberOf(answer, envelope);
  // Checked here because ListIn lets a missing key pass. Without the envelope, `body` is null and
  // contains nothing, so that throws as well.
  if (!body.contains(key)) throw FormatError(fmt::format("there is no \"{}.{}\"", envelope, key));
  return ListIn(body, key);
}

Ranking ReadPlayers(const Json& list) {
  Ranking players;
  for (const Json& record : list) {
    RankingHallOfFame& player = players.emplace_back();
    ReadField(record, "season_id", player.season_id);
    ReadField(record, "ranking", player.ranking);
    ReadField(record, "game_type", player.game_type);
    ReadField(record, "channel_id", player.channel_id);
    ReadField(record, "user_id", player.user_id);
    ReadField(record, "nickname", player.nickname);
    ReadField(record, "photo_url", player.photo_url);
    ReadField(record, "earning", player.earning);
    ReadField(record, "point", player.point);
    ReadField(record, "symbol_id", player.symbol_id);
    ReadField(record, "symbol_count", player.symbol_count);
  }
  return players;
}

// The first six digits.
int YearAndMonth(int season_id) {
  while (season_id >= 10 * kLowestSeasonId) season_id /= 10;
  // 20240315 becomes 2024031 and then 202403, which is below 1,000,000 and ends the loop.
  return season_id;
}

}  // namespace

Seasons ParseSeasons(std::string_view answer) {
  const Json json = ParseJson(answer, "the list of seasons");
  const Json& list =
      ListOfAnswer(json, "get_ranking_previous_top_players_res", "hall_of_fame_top_players");
  Seasons seasons;
  for (const Json& record : list) {
    RankingHallOfFameTopPlayers season;
    ReadField(record, "season_id", season.season_id);
    season.hall_of_fame_list = ReadPlayers(ListIn(record, "hall_of_fame_list"));
    // A shorter id would be split wrongly: 2024 would give the year 20 and the month 24.
    if (season.season_id >= kLowestSeasonId) {
      seasons.push_back(std::move(season));
    } else {
      Debug::LogError(fmt::format("the season id {} is no year and month", season.season_id));
    }
  }
  return seasons;
}

Ranking ParseRanking(std::string_view answer) {
  const Json json = ParseJson(answer, "the season's ranking");
  return ReadPlayers(ListOfAnswer(json, "get_top_player_symbols_res", "hall_of_fame_list"));
}

int YearOfSeason(int season_id) { return YearAndMonth(season_id) / 100; }

std::string SeasonTitle(int pattern_key, int season_id) {
  // For 202403 the remainder is 3, so the month's name has the key 52799 + 3 = 52802.
  const std::string month = LocalizeManager::GetText(kMonthNameKey + YearAndMonth(season_id) % 100);
  return Format(LocalizeManager::GetText(pattern_key), YearOfSeason(season_id), month);
}

}  // namespace rivelane
