/*
 * Tries each card that nobody holds on the player's hand, keeping it if the type or top rank rises
 * and the new value beats the opponents on the same board.
 */
#include "hand/evaluator/outs.h"

#include <algorithm>

#include "hand/evaluator/evaluate.h"
#include "hand/evaluator/hands.h"

namespace rivelane::HoldemHand {
namespace {

HandValue TypeAndTopRank(HandValue value) { return value >> TOP_CARD_SHIFT; }

}  // namespace

CardSet OutsMask(CardSet player, CardSet board, std::span<const CardSet> opponents) {
  CardSet seen = player;
  AddDistinct(seen, board);
  const CardSet hand = seen;
  for (const CardSet opponent : opponents) AddDistinct(seen, opponent);

  const int known = BitCount(hand);
  if (known < kHandSize || known >= kShowdownSize) return 0;

  const HandValue before = Evaluate(hand, known);
  CardSet outs = 0;
  for (const CardSet card : Hands(0, seen, 1)) {
    const HandValue after = Evaluate(hand | card, known + 1);
    const auto is_beaten = [&](CardSet opponent) {
      // Strictly less, so a card that only ties an opponent is no out; with no opponents the
      // improvement alone decides.
      return Evaluate(opponent | board | card) < after;
    };
    if (TypeAndTopRank(after) > TypeAndTopRank(before) &&
        std::ranges::all_of(opponents, is_beaten)) {
      outs |= card;
    }
  }
  return outs;
}

}  // namespace rivelane::HoldemHand
