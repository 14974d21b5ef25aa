/*
 * Puts a hand value into English by choosing a pattern by its type and filling in rank names. The
 * calls that take cards evaluate them first and add the suit when the hand is a flush.
 */
#include "hand/evaluator/hand_names.h"

#include <fmt/format.h>

#include "hand/evaluator/evaluate.h"

namespace rivelane::HoldemHand {
namespace {

// By type. {0} is the top rank, {1} its plural, and {2} the plural of the second rank.
constexpr std::string_view kPatterns[kValueTypes] = {
    "{0} high",
    "Pair of {1}",
    "Two pair, {1} and {2}",
    "Three of a kind, {1}",
    "Straight, {0} high",
    "Flush, {0} high",
    "Full house, {1} over {2}",
    "Four of a kind, {1}",
    "Straight flush, {0} high",
};

constexpr std::string_view kSuitNames[kSuits] = {"clubs", "diamonds", "hearts", "spades"};

std::string Plural(unsigned rank) {
  return fmt::format("{}{}", ranktbl[rank], rank == Rank6 ? "es" : "s");
}

}  // namespace

std::string DescriptionFromHandValue(HandValue value) {
  const auto type = static_cast<int>(HandType(value));
  if (type >= kValueTypes) return {};
  // Each pattern gets all three arguments and uses those it names: 0x01040000 has type 1 and top
  // rank 4, which gives "Pair of Sixes". A rank field is at most 15, so even an unused one stays
  // inside the 52 entries of ranktbl.
  return fmt::format(fmt::runtime(kPatterns[type]), ranktbl[TopCard(value)], Plural(TopCard(value)),
                     Plural(SECOND_CARD(value)));
}

std::string DescriptionFromMask(CardSet cards) {
  const HandValue value = Evaluate(cards);
  std::string description = DescriptionFromHandValue(value);
  if (HandType(value) == HandTypes::Flush || HandType(value) == HandTypes::StraightFlush) {
    description += fmt::format(", in {}", kSuitNames[FlushSuit(cards)]);
  }
  return description;
}

std::string DescriptionFromHand(std::string_view hand) {
  return DescriptionFromMask(ParseHand(hand));
}

}  // namespace rivelane::HoldemHand
