// The order in which the table shows a hand: the cards that make it, then the others by rank, so
// that the first five are the five that play.
#pragma once

#include "hand/evaluator/cards.h"
#include "hand/evaluator/hand_value.h"

namespace rivelane::HoldemHand {

// Sorts `hand_cards`, the texts of the cards in `mask`, by rank. For a high card that is the whole
// answer; for any better hand the answer is put in `made_cards`. Gives the hand's type, which here
// can be RoyalStraightFlush. An empty text among the cards throws OutOfRangeError.
HandTypes SetMadeCards(CardSet mask, CardTexts& hand_cards, CardTexts& made_cards);

}  // namespace rivelane::HoldemHand
