/*
 * Grades a hand in two steps. The evaluator names the type of all the cards together, and the row
 * of kGrades for that type then supplies the function that picks the made cards and the two values
 * that IsHigh decides between. The GetHandType overload that fills made_cards does this work; the
 * shorter one drops that output, and the longer one adds the remaining cards. No state is kept
 * between calls.
 */
#include "hand/classifier/holdem_hand_type.h"

#include <algorithm>

#include "base/errors.h"
#include "hand/classifier/action_utils.h"
#include "hand/evaluator/evaluate.h"

namespace rivelane {
namespace {

using Cards = HoldemHandType::Cards;
using HoldemHand::HandTypes;

// Where both values are the same, as for a full house, the outcome of IsHigh makes no difference.
struct Grade {
  Cards (*pick)(const Cards&);
  HandType high;
  HandType low;
};

// By HandTypes.
constexpr Grade kGrades[HoldemHand::kValueTypes] = {
    {HoldemHandType::GetHighCards, HandType::HighCard_HIGH, HandType::HighCard_LOW},
    {HoldemHandType::GetOnePairCards, HandType::OnePair_HIGH, HandType::OnePair_LOW},
    {HoldemHandType::GetTwoPairCards, HandType::TwoPair_HIGH, HandType::TwoPair_LOW},
    {HoldemHandType::GetTripleCards, HandType::Triple_HIGH, HandType::Triple_LOW},
    {HoldemHandType::GetStraightCards, HandType::Straight_HIGH, HandType::Straight_LOW},
    {HoldemHandType::GetFlushCards, HandType::Flush_HIGH, HandType::Flush_LOW},
    {HoldemHandType::GetFullHouseCards, HandType::FullHouse, HandType::FullHouse},
    {HoldemHandType::GetFourOfAKindCards, HandType::FourCard, HandType::FourCard},
    {HoldemHandType::GetStraightFlushCards, HandType::StraightFlush, HandType::StraightFlush},
};

// The community cards go first. Sorted is stable, so among equal ranks they stay ahead of the
// player's own.
Cards AllCards(const Cards& hand_cards, Cards community_cards) {
  community_cards.insert(community_cards.end(), hand_cards.begin(), hand_cards.end());
  return community_cards;
}

bool Holds(const Cards& cards, const std::string& card) {
  return std::ranges::find(cards, card) != cards.end();
}

}  // namespace

HandType HoldemHandType::GetHandType(const Cards& hand_cards, const Cards& community_cards) {
  Cards made_cards;
  return GetHandType(hand_cards, community_cards, made_cards);
}

HandType HoldemHandType::GetHandType(const Cards& hand_cards, const Cards& community_cards,
                                     Cards& made_cards) {
  const Cards cards = AllCards(hand_cards, community_cards);
  // This throws on cards that fail validation, so it runs before any picker sees them.
  const HandTypes type = GetHandEvolutorHandType(cards);
  const Grade& grade = kGrades[static_cast<int>(type)];
  made_cards = grade.pick(cards);
  if (type == HandTypes::StraightFlush && IsRoyalStraightFlush(made_cards)) {
    return HandType::RoyalStraightFlush;
  }
  // Only made cards count. With Jh 4c in hand and 4d 9s 2c 7d Kh on the board, the pair is 4d 4c
  // and the result is OnePair_LOW, in spite of the jack.
  return IsHigh(made_cards, hand_cards) ? grade.high : grade.low;
}

HandType HoldemHandType::GetHandType(const Cards& hand_cards, const Cards& community_cards,
                                     Cards& made_cards, Cards& remainder_cards) {
  const HandType type = GetHandType(hand_cards, community_cards, made_cards);
  // Relies on made_cards, which the call above has just filled.
  remainder_cards = GetRemainderCards(made_cards, hand_cards, community_cards);
  return type;
}

HandType HoldemHandType::ConvertHandType(HandTypes hand_type, const Cards& hand_cards,
                                         const Cards& community_cards) {
  // The type comes from the caller and becomes an index, so values outside the table are turned
  // away first.
  if (hand_type < HandTypes::HighCard || hand_type > HandTypes::StraightFlush) {
    return HandType::Unknown;
  }
  const Grade& grade = kGrades[static_cast<int>(hand_type)];
  // All the cards are passed instead of the made ones, so Jh 4c with a pair of fours is
  // OnePair_HIGH here.
  return IsHigh(AllCards(hand_cards, community_cards), hand_cards) ? grade.high : grade.low;
}

HandType HoldemHandType::ReverseHandType(HandType hand_type) {
  for (const Grade& grade : kGrades) {
    // A row with one value for both, such as FourCard, gives that same value back.
    if (hand_type == grade.high) return grade.low;
    if (hand_type == grade.low) return grade.high;
  }
  // The royal flush has no row in the table and is its own reverse.
  return hand_type == HandType::RoyalStraightFlush ? hand_type : HandType::Unknown;
}

Cards HoldemHandType::GetRemainderCards(const Cards& made_cards, const Cards& hand_cards,
                                        const Cards& community_cards) {
  return GetCards(Sorted(AllCards(hand_cards, community_cards)), made_cards);
}

bool HoldemHandType::IsHigh(const Cards& cards, const Cards& hand_cards) {
  constexpr std::string_view kHighRanks = "JQKA";
  if (cards.size() < 2 || hand_cards.size() < 2) return false;
  return std::ranges::any_of(cards, [&](const std::string& card) {
    // The whole text must match, so a jack on the board does not count because the player holds
    // one of another suit.
    return kHighRanks.find(ActionUtils::RankOf(card)) != std::string_view::npos &&
           Holds(hand_cards, card);
  });
}

bool HoldemHandType::IsRoyalStraightFlush(const Cards& cards) {
  if (cards.size() != HoldemHand::kHandSize) return false;
  const Cards flush = GetFlushCards(cards);
  // In a straight, a king next to the ace settles it: the low straight flush sorts as A 5 4 3 2
  // and fails on its second card.
  return !flush.empty() && flush[0].starts_with('A') && flush[1].starts_with('K');
}

bool HoldemHandType::IsSameDeck(const Cards& cards1, const Cards& cards2) {
  // Repeats count as well, so Ah Ah and Ah Kd differ, as do lists of unequal length.
  return std::ranges::is_permutation(cards1, cards2);
}

Cards HoldemHandType::GetCards(Cards cards, const Cards& exclude) {
  // The order of the cards that stay is kept, so a sorted list remains sorted.
  std::erase_if(cards, [&](const std::string& card) { return Holds(exclude, card); });
  return cards;
}

HandTypes HoldemHandType::GetHandEvolutorHandType(const Cards& cards) {
  const std::string text = ActionUtils::ConvertHandEvolutor(cards);
  // The text is empty if one card is empty, and also if there are no cards at all.
  if (text.empty()) {
    throw Error("GetHandEvolutorHandType - ActionUtils.ConvertHandEvolutor FAILED!");
  }
  if (!HoldemHand::ValidateHand(text)) {
    throw Error("GetHandEvolutorHandType - ValidateHand FAILED! : hadnEvolutorCards::" + text);
  }
  return HoldemHand::EvaluateType(HoldemHand::ParseHand(text));
}

}  // namespace rivelane
