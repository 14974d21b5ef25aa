/*
 * Fills the tables at compile time; later ones read earlier ones, so the order of definition
 * matters.
 */
#include "hand/evaluator/rank_tables.h"

#include <bit>

#include "hand/evaluator/tabulate.h"

namespace rivelane::HoldemHand {

constexpr ByRankSet<std::uint16_t> nBitsTable =
    Tabulate<std::uint16_t, kRankSets>([](RankSet ranks) { return std::popcount(ranks); });

// Shifting first makes the width the top bit's index, and maps the empty set to 0.
constexpr ByRankSet<std::uint16_t> topCardTable =
    Tabulate<std::uint16_t, kRankSets>([](RankSet ranks) { return std::bit_width(ranks >> 1); });

constexpr ByRankSet<std::uint16_t> straightTable =
    Tabulate<std::uint16_t, kRankSets>([](RankSet ranks) {
      // Bit r of `below` says that the rank under r is there, and under the deuce is the ace.
      const RankSet below = ranks << 1 | ranks >> RankAce;
      // A rank survives if the four under it are present too: A-2-3-4-5 leaves only bit 3, the
      // five. No run tops out at rank 0, so 0 can mean none.
      return topCardTable[ranks & below & below << 1 & below << 2 & below << 3];
    });

constexpr ByRankSet<HandValue> topFiveCardsTable = [] {
  ByRankSet<HandValue> table{};
  // Ascending order ensures the smaller set, without its top rank, is already filled in; shifting
  // its entry down a field drops any sixth rank.
  for (RankSet ranks = 1; ranks < kRankSets; ++ranks) {
    const unsigned top = topCardTable[ranks];
    table[ranks] = TOP_CARD_VALUE(top) | table[ranks ^ 1U << top] >> CARD_WIDTH;
  }
  return table;
}();

constexpr ByRankSet<std::uint16_t> nBitsAndStrTable =
    Tabulate<std::uint16_t, kRankSets>([](RankSet ranks) {
      return nBitsTable[ranks] << kRankCountShift | (straightTable[ranks] != 0 ? kHasRun : 0) |
             (nBitsTable[ranks] >= kHandSize ? kHasFiveRanks : 0);
    });

}  // namespace rivelane::HoldemHand
