// Omaha: a hand is exactly two of four hole cards with exactly three of the board.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hand/evaluator/cards.h"
#include "hand/evaluator/hand_value.h"
#include "hand/evaluator/odds.h"

namespace rivelane::HoldemHand {

struct OmahaHand {
  HandValue value = 0;
  std::vector<CardSet> cards;  // One mask a card: the two from the hole, then those of the board.
};

// The first of the best combinations; of two hole cards alone if `board` is empty. The texts are
// cut at every blank, and a piece that is no card is a card that counts for nothing. Pieces after
// the fourth of the hole and the fifth of the board are ignored. Throws OutOfRangeError if the hole
// has fewer than four, or the board one or two.
OmahaHand BestOmahaHand(std::string_view hole, std::string_view board);

// Like HandOdds, but only one card ahead: each unseen card in turn is laid after the board. The
// counts are added to the counters, of which there must be one for each hole. A card named twice
// among the holes and the board throws ArgumentError, as does a piece of either that is no card; a
// dead card may repeat any.
void OmahaOdds(std::span<const std::string> holes, std::string_view board, std::string_view dead,
               Counters wins, Counters ties, Counters losses, std::int64_t& total);

}  // namespace rivelane::HoldemHand
