// Places a player's best hand on the HandType scale, and picks out the cards that make it.
#pragma once

#include "hand/classifier/hand_type.h"
#include "hand/evaluator/cards.h"
#include "hand/evaluator/hand_value.h"

namespace rivelane {

class HoldemHandType {
 public:
  using Cards = HoldemHand::CardTexts;

  // Throw unless the cards are distinct and each is written in two characters.
  static HandType GetHandType(const Cards& hand_cards, const Cards& community_cards);
  static HandType GetHandType(const Cards& hand_cards, const Cards& community_cards,
                              Cards& made_cards);
  static HandType GetHandType(const Cards& hand_cards, const Cards& community_cards,
                              Cards& made_cards, Cards& remainder_cards);

  // Coarser than GetHandType: any hole card from the jack up makes it HIGH, and nothing is royal.
  static HandType ConvertHandType(HoldemHand::HandTypes hand_type, const Cards& hand_cards,
                                  const Cards& community_cards);

  // HIGH for LOW and LOW for HIGH. Unknown for what the classifier never gives.
  static HandType ReverseHandType(HandType hand_type);

  // The cards that are not among the made ones, highest first.
  static Cards GetRemainderCards(const Cards& made_cards, const Cards& hand_cards,
                                 const Cards& community_cards);

  // The cards that make such a hand, without kickers. Where there is no such hand they give none,
  // except the last, which then gives all the cards back.
  static Cards GetHighCards(const Cards& cards);
  static Cards GetOnePairCards(const Cards& cards);
  static Cards GetTwoPairCards(const Cards& cards);
  static Cards GetTripleCards(const Cards& cards);
  static Cards GetStraightCards(const Cards& cards);
  static Cards GetFlushCards(const Cards& cards);
  static Cards GetFullHouseCards(const Cards& cards);
  static Cards GetFourOfAKindCards(const Cards& cards);
  static Cards GetStraightFlushCards(const Cards& cards);

  // Whether a jack or better among `cards` is the player's own. Both need two cards or more, so a
  // single high card never counts.
  static bool IsHigh(const Cards& cards, const Cards& hand_cards);
  static bool IsHighHighCard(const Cards& cards, const Cards& hand_cards) {
    return IsHigh(GetHighCards(cards), hand_cards);
  }
  static bool IsHighOnePair(const Cards& cards, const Cards& hand_cards) {
    return IsHigh(GetOnePairCards(cards), hand_cards);
  }
  static bool IsHighTwoPair(const Cards& cards, const Cards& hand_cards) {
    return IsHigh(GetTwoPairCards(cards), hand_cards);
  }
  static bool IsHighTriple(const Cards& cards, const Cards& hand_cards) {
    return IsHigh(GetTripleCards(cards), hand_cards);
  }
  static bool IsHighStraight(const Cards& cards, const Cards& hand_cards) {
    return IsHigh(GetStraightCards(cards), hand_cards);
  }
  static bool IsHighFlush(const Cards& cards, const Cards& hand_cards) {
    return IsHigh(GetFlushCards(cards), hand_cards);
  }

  // Of five cards that are known to be a straight.
  static bool IsRoyalStraightFlush(const Cards& cards);

  // Whether both hold the same cards, in any order.
  static bool IsSameDeck(const Cards& cards1, const Cards& cards2);

 private:
  static Cards Sorted(Cards cards);
  static Cards GetCards(Cards cards, const Cards& exclude);
  // 1 if there are more cards of suit `b` than of suit `a`, -1 if fewer, else 0.
  static int CompareManySymbol(const Cards& cards, char a, char b);
  static HoldemHand::HandTypes GetHandEvolutorHandType(const Cards& cards);
};

}  // namespace rivelane
