// The members of HoldemHandType that pick the cards of one kind of hand.

#include <algorithm>

#include "hand/classifier/action_utils.h"
#include "hand/classifier/holdem_hand_type.h"
#include "hand/evaluator/evaluate.h"

namespace rivelane {
namespace {

using Cards = HoldemHandType::Cards;
using HoldemHand::kHandSize;

constexpr auto RankOf = ActionUtils::RankOf;
constexpr auto SuitOf = ActionUtils::SuitOf;

// The cards of each rank, or of each suit, in the order of their first appearance.
std::vector<Cards> GroupBy(char (*key)(std::string_view), const Cards& cards) {
  std::vector<Cards> groups;
  std::string keys;
  for (const std::string& card : cards) {
    if (keys.find(key(card)) == std::string::npos) {
      keys += key(card);
      groups.emplace_back();
    }
    groups[keys.find(key(card))].push_back(card);
  }
  return groups;
}

// None if there are fewer.
Cards First(Cards cards, int count) {
  cards.resize(std::ssize(cards) >= count ? count : 0);
  return cards;
}

// `count` cards of the first rank that has so many.
Cards OfAKind(const Cards& sorted, int count) {
  for (const Cards& group : GroupBy(RankOf, sorted)) {
    if (std::ssize(group) >= count) return First(group, count);
  }
  return {};
}

// The cards whose rank is there exactly twice.
Cards Paired(const Cards& cards) {
  Cards paired;
  for (const Cards& group : GroupBy(RankOf, cards)) {
    if (group.size() == 2) paired.insert(paired.end(), group.begin(), group.end());
  }
  return paired;
}

}  // namespace

Cards HoldemHandType::GetHighCards(const Cards& cards) {
  return cards.size() < 2 ? Cards() : First(Sorted(cards), 1);
}

Cards HoldemHandType::GetOnePairCards(const Cards& cards) {
  return First(Sorted(Paired(cards)), 2);
}

Cards HoldemHandType::GetTwoPairCards(const Cards& cards) {
  if (cards.size() < kHandSize) return {};
  const Cards paired = Paired(cards);
  return paired.size() == 4 ? paired : First(Sorted(paired), 4);
}

Cards HoldemHandType::GetTripleCards(const Cards& cards) { return OfAKind(Sorted(cards), 3); }

Cards HoldemHandType::GetFourOfAKindCards(const Cards& cards) { return OfAKind(Sorted(cards), 4); }

Cards HoldemHandType::GetFullHouseCards(const Cards& cards) {
  Cards made = GetTripleCards(cards);
  const Cards pair = OfAKind(Sorted(GetCards(cards, made)), 2);
  made.insert(made.end(), pair.begin(), pair.end());
  return First(made, kHandSize);
}

Cards HoldemHandType::GetFlushCards(const Cards& cards) {
  for (const Cards& suited : GroupBy(SuitOf, cards)) {
    if (suited.size() >= kHandSize) return First(Sorted(suited), kHandSize);
  }
  return {};
}

Cards HoldemHandType::GetStraightCards(const Cards& cards) {
  // One card of each rank: the first in the commonest suit.
  Cards ladder;
  for (const Cards& group : GroupBy(RankOf, Sorted(cards))) {
    ladder.push_back(std::ranges::max(group, [&](const std::string& a, const std::string& b) {
      return CompareManySymbol(cards, SuitOf(a), SuitOf(b)) > 0;
    }));
  }
  if (ladder.size() < kHandSize) return {};
  // Unless the jack is three steps below it, an ace can only be low.
  if (RankOf(ladder[0]) == 'A' && RankOf(ladder[3]) != 'J') {
    std::ranges::rotate(ladder, ladder.begin() + 1);
  }

  Cards run;
  for (const std::string& card : ladder) {
    if (!run.empty() && RankOf(card) != ActionUtils::GetPreviousNumber(RankOf(run.back()))) {
      run.clear();
    }
    run.push_back(card);
    if (run.size() == kHandSize) return run;
  }
  return {};
}

Cards HoldemHandType::GetStraightFlushCards(const Cards& cards) {
  using namespace HoldemHand;
  const CardSet mask = ParseHand(ActionUtils::ConvertHandEvolutor(cards));
  for (const int suit : {Clubs, Diamonds, Hearts, Spades}) {
    const RankSet suited = CardMask(mask, suit);
    if (nBitsTable[suited] < kHandSize) continue;
    const int top = straightTable[suited];
    if (top == 0) break;

    Cards run;
    for (int rank = top; rank > top - kHandSize; --rank) {
      run.emplace_back(CardTable[suit * kRanks + (rank < Rank2 ? RankAce : rank)]);
    }
    return run;
  }
  return cards;
}

Cards HoldemHandType::Sorted(Cards cards) {
  std::ranges::stable_sort(cards, [](const std::string& a, const std::string& b) {
    return ActionUtils::CompareCardOrder(a, b) < 0;
  });
  return cards;
}

int HoldemHandType::CompareManySymbol(const Cards& cards, char a, char b) {
  const auto lead = std::ranges::count(cards, b, SuitOf) - std::ranges::count(cards, a, SuitOf);
  return std::clamp(static_cast<int>(lead), -1, 1);
}

}  // namespace rivelane
