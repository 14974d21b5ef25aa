/*
 * Answers the scripts' questions about cards by converting their masks and texts, leaving the
 * reckoning to the evaluator and packing what comes back. Hold'em and Omaha hands to be shown both
 * end in Arrange, which refills lists kept in one SharedResults, with the map of GetPossibles
 * beside them. The two odds calls go through CountOdds instead, with fresh counters each time.
 */
#include "hand/hand.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/immortal.h"
#include "foundation/debug.h"
#include "hand/evaluator/evaluate.h"
#include "hand/evaluator/odds.h"
#include "hand/evaluator/outs.h"
#include "hand/made_cards.h"
#include "hand/omaha.h"
#include "reflect/value.h"

namespace rivelane {
namespace {

using HoldemHand::CardSet;
using HoldemHand::CardTexts;
using HoldemHand::HandTypes;

// What the scripts are handed again and again.
struct SharedResults {
  Shared<CardTexts> MadeCards = MakeShared<CardTexts>();
  Shared<CardTexts> HandCards = MakeShared<CardTexts>();
  Shared<Hand::OutsByType> Possibless = MakeShared<Hand::OutsByType>();
};

// `cards` must be the texts of exactly the cards in `mask`: the type is worked out from the mask,
// but the order is made from the texts.
Hand::MadeHand Arrange(CardSet mask, CardTexts cards) {
  const auto& results = Immortal<SharedResults>();
  *results.HandCards = std::move(cards);
  const HandTypes type = HoldemHand::SetMadeCards(mask, *results.HandCards, *results.MadeCards);
  // For a high card SetMadeCards only sorts HandCards and leaves MadeCards empty. For anything
  // better it moves the playing cards out of HandCards, so only MadeCards is complete.
  return {type == HandTypes::HighCard ? results.HandCards : results.MadeCards, type};
}

// Scripts build their masks bit by bit. A bit beyond the deck is no card, though the evaluator
// would count it as one.
CardSet Cards(CardSet mask, std::string_view name) {
  // The deck fills the low 52 bits, so one comparison finds any higher bit: bit 52 alone is
  // already one more than kDeck.
  if (mask > HoldemHand::kDeck) {
    throw OutOfRangeError(fmt::format("{} must be cards of the deck", name));
  }
  return mask;
}

// The evaluator takes ties before losses, and the scripts get them the other way round.
Hand::Odds CountOdds(decltype(HoldemHand::HandOdds)& count, const CardTexts& pockets,
                     std::string_view board, std::string_view dead) {
  // The counts are added to the counters, so these start at zero, one for each pocket. OmahaOdds
  // returns early when no card is left to deal, so the total can be 0.
  Hand::Counts wins(pockets.size());
  Hand::Counts ties(pockets.size());
  Hand::Counts losses(pockets.size());
  std::int64_t total = 0;
  count(pockets, board, dead, wins, ties, losses, total);
  return {wins, losses, ties, total};
}

}  // namespace

std::string_view Hand::GetCardSuit(int card) {
  return HoldemHand::suitStr[HoldemHand::CheckedCard(card)];
}

std::string_view Hand::GetCardRank(int card) {
  return HoldemHand::rankStr[HoldemHand::CheckedCard(card)];
}

std::tuple<int, std::string_view, std::string_view> Hand::GetCard(std::string_view text) {
  const int card = ParseCard(text);
  // ParseCard answers a negative number for what is no card, and CheckedCard stops that before it
  // can index the tables.
  return {card, GetCardRank(card), GetCardSuit(card)};
}

int Hand::GetCardValue(std::string_view card) {
  if (card.empty()) throw OutOfRangeError("the card is an empty text");
  // Unsigned, so that a byte above 127 doesn't turn negative and sort below the others.
  return card[0] == 'A' ? 'Z' : static_cast<unsigned char>(card[0]);
}

int Hand::CompareTo(std::string_view a, std::string_view b) {
  // The second minus the first puts the higher card first: for A and K it is 75 - 90 = -15,
  // clamped to -1.
  return std::clamp(GetCardValue(b) - GetCardValue(a), -1, 1);
}

HandTypes Hand::GetHandType(const ULong& mask) {
  return HoldemHand::EvaluateType(Cards(mask.Value, "mask"));
}

ULong Hand::GetHandValue(const ULong& hand, const ULong& board) {
  return ULong(HoldemHand::Evaluate(Cards(hand.Value, "hand") | Cards(board.Value, "board")));
}

HoldemHand::HandValue Hand::GetOmahaMadeHandValue(std::string_view hand,
                                                  std::optional<std::string_view> board) {
  return HoldemHand::BestOmahaHand(hand, board.value_or("")).value;
}

Hand::MadeHand Hand::GetMadeCards(const ULong& hand, const ULong& board) {
  const CardSet mask = Cards(hand.Value, "hand") | Cards(board.Value, "board");
  // The masks are checked before this, so a bad one still throws to the caller. A failure in the
  // arranging is only logged, and gives an empty list as a high card.
  try {
    return Arrange(mask, HoldemHand::MaskToTexts(mask));
  } catch (const std::exception& error) {
    Debug::LogError(error);
    const Shared<CardTexts>& made_cards = Immortal<SharedResults>().MadeCards;
    made_cards->clear();
    return {made_cards, HandTypes::HighCard};
  }
}

Hand::MadeHand Hand::GetOmahaMadeCards(std::string_view hand,
                                       std::optional<std::string_view> board) {
  CardSet mask = 0;
  CardTexts cards;
  // The hole cards come first, and the sort in SetMadeCards is stable, so cards of equal rank
  // enter it in this order. Nothing is caught here: too few cards throw to the caller.
  for (const CardSet card : HoldemHand::BestOmahaHand(hand, board.value_or("")).cards) {
    mask |= card;
    cards.push_back(MaskToString(card));
  }
  return Arrange(mask, std::move(cards));
}

Shared<Hand::OutsByType> Hand::GetPossibles(const ULong& hand, const ULong& board,
                                            const Shared<reflect::Table>& opponents) {
  const Shared<OutsByType>& possibles = Immortal<SharedResults>().Possibless;
  // Cleared before the masks are checked, so a call that throws leaves no outs of an earlier hand
  // behind.
  possibles->clear();

  const CardSet player = Cards(hand.Value, "hand");
  const CardSet cards = player | Cards(board.Value, "board");
  std::vector<CardSet> pockets;
  if (opponents) {
    for (const auto& [key, pocket] : opponents->Entries()) {
      pockets.push_back(Cards(pocket.As<CardSet>(), "opponents"));
    }
  }
  const CardSet outs = HoldemHand::OutsMask(player, board.Value, pockets);
  for (const std::string& out : HoldemHand::MaskToTexts(outs)) {
    const HandTypes type = HoldemHand::EvaluateType(cards | HoldemHand::ParseHand(out));
    // A type gets its entry only with its first out, so the map holds no empty lists.
    if (type >= HandTypes::Straight) (*possibles)[type].push_back(out);
  }
  return possibles;
}

std::tuple<Hand::Shares, Hand::Shares> Hand::HandPlayerOpponentOdds(const ULong& hand,
                                                                    const ULong& board) {
  HoldemHand::OddsByType odds;
  HoldemHand::HandPlayerOpponentOdds(hand.Value, board.Value, odds.player, odds.opponent);
  return {odds.player, odds.opponent};
}

Hand::Odds Hand::GetHandOdds(const CardTexts& pockets, std::string_view board,
                             std::string_view dead) {
  return CountOdds(HoldemHand::HandOdds, pockets, board, dead);
}

Hand::Odds Hand::GetOmahaHandOdds(const CardTexts& pockets, std::string_view board,
                                  std::string_view dead) {
  // CountOdds takes either function by the type of HandOdds, so the two must keep the same
  // signature.
  return CountOdds(HoldemHand::OmahaOdds, pockets, board, dead);
}

}  // namespace rivelane
