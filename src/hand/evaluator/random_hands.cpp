/*
 * Deals by drawing from the whole deck until enough distinct live cards are held. Each call of
 * begin(), which ++ also makes, asks wants_another_ first and so uses up a trial.
 */
#include "hand/evaluator/random_hands.h"

#include <algorithm>

#include "base/errors.h"

namespace rivelane::HoldemHand {

CardSet GetRandomHand(CardSet dead, int number_of_cards, std::mt19937& random) {
  // Without this check the loop below would never end, as dead and repeated cards add nothing.
  if (number_of_cards > BitCount(kDeck & ~dead)) throw ArgumentError("too few cards are left");
  std::uniform_int_distribution<int> any_card(0, NumberOfCards - 1);
  CardSet hand = 0;
  while (BitCount(hand) < number_of_cards) hand |= CardMasksTable[any_card(random)] & ~dead;
  return hand;
}

RandomHands::RandomHands(CardSet shared, CardSet dead, int number_of_cards, int trials)
    : shared_(shared),
      dead_(dead),
      number_of_cards_(number_of_cards),
      wants_another_([left = std::int64_t{trials}]() mutable { return left-- > 0; }) {}

RandomHands::RandomHands(CardSet shared, CardSet dead, int number_of_cards, Seconds duration)
    : RandomHands(shared, dead, number_of_cards, 0) {
  using Clock = std::chrono::steady_clock;
  // Time runs from construction, not from the first hand.
  wants_another_ = [duration, start = Clock::now()] { return Clock::now() - start < duration; };
}

RandomHands::Iterator RandomHands::begin() {
  if (!wants_another_()) return {this, std::nullopt};
  // Negative if `shared` is already larger, which then comes back unchanged.
  const int missing = std::max(number_of_cards_, 0) - BitCount(shared_);
  return {this, shared_ | GetRandomHand(shared_ | dead_, missing, random_)};
}

}  // namespace rivelane::HoldemHand
