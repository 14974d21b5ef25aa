#include "hand/made_cards.h"

#include <algorithm>
#include <functional>

#include "hand/evaluator/evaluate.h"

namespace rivelane::HoldemHand {
namespace {

int RankOf(const std::string& card) { return CardRank(CheckedCard(ParseCard(card))); }

// Moves the cards that are `wanted`, but no more than `most`, from one list to the end of another.
void Move(CardTexts& from, CardTexts& to, auto wanted, int most = NumberOfCards) {
  for (auto card = from.begin(); most > 0; --most) {
    card = std::find_if(card, from.end(), wanted);
    if (card == from.end()) return;
    to.push_back(std::move(*card));
    card = from.erase(card);
  }
}

}  // namespace

HandTypes SetMadeCards(CardSet mask, CardTexts& hand_cards, CardTexts& made_cards) {
  std::ranges::stable_sort(hand_cards, std::greater(), RankOf);
  made_cards.clear();
  CardTexts keys;
  const HandTypes type = GetMadeCards(keys, mask);
  if (type == HandTypes::HighCard) return type;

  const int top = RankOf(keys.front());
  const bool suited = type == HandTypes::Flush || type == HandTypes::StraightFlush;
  const auto has_suit = [&](const std::string& card) { return !suited || card[1] == keys[0][1]; };

  if (type == HandTypes::Flush) {
    Move(hand_cards, made_cards, has_suit);
  } else if (type == HandTypes::Straight || type == HandTypes::StraightFlush) {
    for (int step = 0; step < kHandSize; ++step) {
      const int rank = (top - step + kRanks) % kRanks;  // Below the deuce is the ace.
      const auto fits = [&](const std::string& card) {
        return RankOf(card) == rank && has_suit(card);
      };
      Move(hand_cards, made_cards, fits, 1);
    }
  } else {
    // The cards of a pair or a set are shown in the reverse of their sorted order.
    for (const std::string& key : keys) {
      const auto start = std::ssize(made_cards);
      Move(hand_cards, made_cards, [&](const std::string& card) { return card[0] == key[0]; });
      std::reverse(made_cards.begin() + start, made_cards.end());
    }
  }
  made_cards.insert(made_cards.end(), hand_cards.begin(), hand_cards.end());
  return type == HandTypes::StraightFlush && top == RankAce ? HandTypes::RoyalStraightFlush : type;
}

}  // namespace rivelane::HoldemHand
