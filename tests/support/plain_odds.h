// The odds found board by board: what the tests hold the real ones to, and the benchmarks time
// them against.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

#include <fmt/format.h>

#include "hand/evaluator/evaluate.h"
#include "hand/evaluator/hands.h"
#include "hand/evaluator/odds.h"

namespace rivelane::HoldemHand {

// Each vector has one counter for each player, starting from zero. In a tally from PlainHandOdds,
// every board adds one to a single counter of each player, so a player's wins, ties and losses add
// up to `total`.
struct Tally {
  explicit Tally(std::size_t players) : wins(players), ties(players), losses(players) {}
  bool operator==(const Tally&) const = default;

  std::vector<std::int64_t> wins, ties, losses;
  std::int64_t total = 0;
};

// How a test that fails shows a tally: the counters by player, then the number of boards.
inline void PrintTo(const Tally& tally, std::ostream* out) {
  *out << fmt::format("wins {{{}}}, ties {{{}}}, losses {{{}}} of {}", fmt::join(tally.wins, ", "),
                      fmt::join(tally.ties, ", "), fmt::join(tally.losses, ", "), tally.total);
}

// Gathers the output parameters of HandOdds into a Tally, so that == can hold it against the
// result of PlainHandOdds for the same arguments.
inline Tally GroupedHandOdds(const CardTexts& pockets, std::string_view board = "",
                             std::string_view dead = "") {
  Tally tally(pockets.size());
  HandOdds(pockets, board, dead, tally.wins, tally.ties, tally.losses, tally.total);
  return tally;
}

inline Tally PlainHandOdds(const CardTexts& pockets, std::string_view board = "",
                           std::string_view dead = "") {
  std::vector<CardSet> masks;
  CardSet gone = ParseHand(dead);
  // One pass both keeps the player's mask and adds its cards to `gone`, so that no board is dealt
  // a card that is dead or in a pocket.
  for (const std::string& pocket : pockets) gone |= masks.emplace_back(ParseHand(pocket));

  Tally tally(masks.size());
  std::vector<HandValue> values(masks.size());
  for (const CardSet full_board : Hands(ParseHand(board), gone, kBoardSize)) {
    HandValue best = 0;
    for (std::size_t player = 0; player < masks.size(); ++player) {
      values[player] = Evaluate(masks[player] | full_board, kShowdownSize);
      best = std::max(best, values[player]);
    }
    // The best value decides which counter its holders share. Values of 7, 7 and 3 have two
    // holders of the best, so the first two players get a tie and the third a loss. With 7, 5 and
    // 3, the first gets a win and the others a loss.
    auto& of_best = std::ranges::count(values, best) > 1 ? tally.ties : tally.wins;
    for (std::size_t player = 0; player < masks.size(); ++player) {
      ++(values[player] == best ? of_best : tally.losses)[player];
    }
    ++tally.total;
  }
  return tally;
}

// Plays our cards against every pocket the opponent can hold, on every board that completes the
// given one, and divides by the number of showdowns. A showdown adds 1 in total: all of it to the
// winner, or 0.5 to each side of a tie. The shares are therefore fractions of all showdowns, not
// of those with that type of hand.
inline OddsByType PlainOddsByType(CardSet our_cards, CardSet board) {
  OddsByType odds;
  double total = 0;
  for (const CardSet their_cards : Hands(0, our_cards | board, kPocketSize)) {
    for (const CardSet full_board : Hands(board, our_cards | their_cards, kBoardSize)) {
      const HandValue ours = Evaluate(our_cards | full_board, kShowdownSize);
      const HandValue theirs = Evaluate(their_cards | full_board, kShowdownSize);
      const double share = ours == theirs ? 0.5 : 1;
      // The bits above the shift give the type of hand, which is the index. On a tie both
      // conditions hold, so both sides are credited.
      if (ours >= theirs) odds.player[ours >> HANDTYPE_SHIFT] += share;
      if (theirs >= ours) odds.opponent[theirs >> HANDTYPE_SHIFT] += share;
      ++total;
    }
  }
  for (double& share : odds.player) share /= total;
  for (double& share : odds.opponent) share /= total;
  return odds;
}

}  // namespace rivelane::HoldemHand
