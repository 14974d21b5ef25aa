// The value of the best five cards in a set of up to seven, by a few table lookups and no loop
// over the cards. Nothing is checked: more cards, or a count that is not the mask's own, give a
// meaningless value, though never a read outside a table.
#pragma once

#include <string_view>

#include "hand/evaluator/cards.h"
#include "hand/evaluator/hand_value.h"
#include "hand/evaluator/rank_tables.h"

namespace rivelane::HoldemHand {

HandValue Evaluate(CardSet cards, int number_of_cards);
inline HandValue Evaluate(CardSet cards) { return Evaluate(cards, BitCount(cards)); }
inline HandValue Evaluate(std::string_view hand) { return Evaluate(ParseHand(hand)); }

// The two halves of Evaluate, which gives the greater: what the cards would be worth if there were
// no flushes, and what the ranks of one suit are worth as a flush (0 if they are too few).
HandValue EvaluateRanks(CardSet cards, int number_of_cards);
inline HandValue EvaluateFlush(RankSet suited) {
  if (nBitsTable[suited] < kHandSize) return 0;
  const unsigned top = straightTable[suited];
  return top != 0 ? HANDTYPE_VALUE_STRAIGHTFLUSH + TOP_CARD_VALUE(top)
                  : HANDTYPE_VALUE_FLUSH + topFiveCardsTable[suited];
}

// The type of Evaluate's value, by a shorter way.
HandTypes EvaluateType(CardSet mask, int cards);
inline HandTypes EvaluateType(CardSet mask) { return EvaluateType(mask, BitCount(mask)); }

// The suit of the flush in `cards`, which must hold one.
int FlushSuit(CardSet cards);

// Appends the cards that name the hand: one of its top rank, and one of the second rank for two
// pair and a full house. Their suit means nothing, except that a flush is named in its own.
HandTypes GetMadeCards(CardTexts& made_cards, CardSet cards, HandValue value);
inline HandTypes GetMadeCards(CardTexts& made_cards, CardSet cards) {
  return GetMadeCards(made_cards, cards, Evaluate(cards));
}

}  // namespace rivelane::HoldemHand
