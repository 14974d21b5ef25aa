// The strength of a hand as one number: a greater value is a better hand, and equal values split
// the pot. The type is in the top byte, and below it stand the five ranks that break ties, four
// bits each, the weightiest first. Kings full of fours are 0x060B2000.
#pragma once

#include <cstdint>

namespace rivelane::HoldemHand {

using HandValue = std::uint32_t;

// The numbers are a contract with the scripts.
enum class HandTypes : std::int32_t {
  HighCard,
  Pair,
  TwoPair,
  Trips,
  Straight,
  Flush,
  FullHouse,
  FourOfAKind,
  StraightFlush,
  RoyalStraightFlush,  // Never the type of a value: only the lists of made cards tell it apart.
};

// The number of types that a value can have.
constexpr int kValueTypes = static_cast<int>(HandTypes::StraightFlush) + 1;

constexpr int CARD_WIDTH = 4;
constexpr int HANDTYPE_SHIFT = 24;
constexpr int TOP_CARD_SHIFT = 4 * CARD_WIDTH;
constexpr int SECOND_CARD_SHIFT = 3 * CARD_WIDTH;
constexpr int THIRD_CARD_SHIFT = 2 * CARD_WIDTH;
constexpr int FOURTH_CARD_SHIFT = CARD_WIDTH;
constexpr int FIFTH_CARD_SHIFT = 0;

constexpr HandValue CARD_MASK = 0xF;
constexpr HandValue TOP_CARD_MASK = CARD_MASK << TOP_CARD_SHIFT;
constexpr HandValue SECOND_CARD_MASK = CARD_MASK << SECOND_CARD_SHIFT;
constexpr HandValue FIFTH_CARD_MASK = CARD_MASK << FIFTH_CARD_SHIFT;

constexpr HandTypes HandType(HandValue value) {
  return static_cast<HandTypes>(value >> HANDTYPE_SHIFT);
}
constexpr unsigned TopCard(HandValue value) { return value >> TOP_CARD_SHIFT & CARD_MASK; }
constexpr unsigned SECOND_CARD(HandValue value) { return value >> SECOND_CARD_SHIFT & CARD_MASK; }
constexpr unsigned THIRD_CARD(HandValue value) { return value >> THIRD_CARD_SHIFT & CARD_MASK; }
constexpr unsigned FOURTH_CARD(HandValue value) { return value >> FOURTH_CARD_SHIFT & CARD_MASK; }
constexpr unsigned FIFTH_CARD(HandValue value) { return value >> FIFTH_CARD_SHIFT & CARD_MASK; }

constexpr HandValue HANDTYPE_VALUE(HandTypes type) {
  return static_cast<HandValue>(type) << HANDTYPE_SHIFT;
}
constexpr HandValue TOP_CARD_VALUE(unsigned rank) { return rank << TOP_CARD_SHIFT; }
constexpr HandValue SECOND_CARD_VALUE(unsigned rank) { return rank << SECOND_CARD_SHIFT; }
constexpr HandValue THIRD_CARD_VALUE(unsigned rank) { return rank << THIRD_CARD_SHIFT; }

constexpr HandValue HANDTYPE_VALUE_HIGHCARD = HANDTYPE_VALUE(HandTypes::HighCard);
constexpr HandValue HANDTYPE_VALUE_PAIR = HANDTYPE_VALUE(HandTypes::Pair);
constexpr HandValue HANDTYPE_VALUE_TWOPAIR = HANDTYPE_VALUE(HandTypes::TwoPair);
constexpr HandValue HANDTYPE_VALUE_TRIPS = HANDTYPE_VALUE(HandTypes::Trips);
constexpr HandValue HANDTYPE_VALUE_STRAIGHT = HANDTYPE_VALUE(HandTypes::Straight);
constexpr HandValue HANDTYPE_VALUE_FLUSH = HANDTYPE_VALUE(HandTypes::Flush);
constexpr HandValue HANDTYPE_VALUE_FULLHOUSE = HANDTYPE_VALUE(HandTypes::FullHouse);
constexpr HandValue HANDTYPE_VALUE_FOUR_OF_A_KIND = HANDTYPE_VALUE(HandTypes::FourOfAKind);
constexpr HandValue HANDTYPE_VALUE_STRAIGHTFLUSH = HANDTYPE_VALUE(HandTypes::StraightFlush);

}  // namespace rivelane::HoldemHand
