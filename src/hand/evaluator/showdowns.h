// Every showdown that a deal can still come to, a class of boards at a time (runouts.h): each
// multiset of ranks is evaluated once for each player, and the boards on which someone may make a
// flush are split off by how many cards fall in the suit. Where only one player can make that
// flush and no one else holds as much, those boards are that player's whichever their ranks;
// otherwise they are told apart by their ranks, and only those who can make the flush are valued
// again. Heads-up before the flop that is 6,000 evaluations a player in place of 1,712,304.
#pragma once

#include <cstdint>
#include <span>

#include "hand/evaluator/cards.h"

namespace rivelane::HoldemHand {

// Adds to each player's wins and ties, and to `boards`, what Evaluate(pocket | full board, 7) gives
// over all of Hands(board, dead and pockets, 5), even where a card is named twice; a player who
// neither wins nor ties loses. A pocket has at most two cards, and the board at most five, all of
// the deck. There must be a counter for each pocket.
void CountShowdowns(std::span<const CardSet> pockets, CardSet board, CardSet dead,
                    std::span<std::int64_t> wins, std::span<std::int64_t> ties,
                    std::int64_t& boards);

}  // namespace rivelane::HoldemHand
