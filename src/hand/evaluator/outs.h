// The cards that would improve a hand on the next street.
#pragma once

#include <span>

#include "hand/evaluator/cards.h"

namespace rivelane::HoldemHand {

// The unseen cards that raise the hand's type or its top rank (a better kicker is no improvement)
// and leave it ahead of every one of the opponents' pockets. Only five or six cards have outs.
// Throws ArgumentError for a card that the player, the board and the opponents hold twice.
CardSet OutsMask(CardSet player, CardSet board, std::span<const CardSet> opponents);

inline int Outs(CardSet player, CardSet board, std::span<const CardSet> opponents) {
  return BitCount(OutsMask(player, board, opponents));
}

}  // namespace rivelane::HoldemHand
