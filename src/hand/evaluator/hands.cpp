/*
 * Prepares the dealing of hands: the constructor gathers the cards that are neither shared nor
 * dead into the stock, and the iterator deals its first hand from there.
 */
#include "hand/evaluator/hands.h"

#include <algorithm>

namespace rivelane::HoldemHand {

Hands::Hands(CardSet shared, CardSet dead, int number_of_cards) {
  const int known = BitCount(shared);
  // Returning here leaves missing_ at 0, so the iterator gives the empty mask once; the upper
  // limit also keeps it inside its arrays.
  if (number_of_cards < known || number_of_cards > known + kShowdownSize) return;

  shared_ = shared;
  missing_ = number_of_cards - known;
  for (const CardSet card : CardMasksTable) {
    if (!(card & (shared | dead))) stock_[stock_size_++] = card;
  }
  if (missing_ > 1) std::reverse(stock_.begin(), stock_.begin() + stock_size_);
}

Hands::Hands(int number_of_cards) : Hands(0, 0, number_of_cards) {
  if (missing_ == 0) *this = Hands(0, kDeck, 1);  // No card can be dealt from a dead deck.
}

Hands::Iterator::Iterator(const Hands& hands)
    : hands_(&hands), done_(hands.stock_size_ < hands.missing_), dealt_{hands.shared_} {
  if (!done_) DealFrom(0, 0);
}

}  // namespace rivelane::HoldemHand
