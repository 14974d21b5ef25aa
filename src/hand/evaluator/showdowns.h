// Every showdown that a deal can still come to, a class of boards at a time (runouts.h): each
// multiset of ranks is evaluated once for each player, and the boards on which someone may make a
// flush are split off by which ranks fall in the suit. Heads-up before the flop that is 6,000
// evaluations a player in place of 1,712,304.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "hand/evaluator/cards.h"
#include "hand/evaluator/hand_value.h"

namespace rivelane::HoldemHand {

// Told that on so many `boards` the players hold these `values`, in the order of their pockets.
using ShowdownVisitor = std::function<void(std::span<const HandValue> values, std::int64_t boards)>;

// Reports exactly the values of Evaluate(pocket | full board, 7) over all of Hands(board, dead and
// pockets, 5), even where a card is named twice. A pocket has at most two cards, and the board at
// most five, all of the deck.
void ForEachShowdown(std::span<const CardSet> pockets, CardSet board, CardSet dead,
                     const ShowdownVisitor& visit);

}  // namespace rivelane::HoldemHand
