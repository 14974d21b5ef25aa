// A finer scale than HandTypes, the strongest first. HIGH means that one of the player's own cards
// in the made hand is a jack or better.
#pragma once

#include <cstdint>

namespace rivelane {

// The numbers are a contract with the scripts.
enum class HandType : std::int32_t {
  Unknown,
  RoyalStraightFlush,
  StraightFlush,
  FourCard,
  FullHouse,
  Flush_HIGH,
  Flush_LOW,
  Straight_HIGH,
  Straight_LOW,
  Triple_HIGH,
  Triple_LOW,
  TwoPair_HIGH,
  TwoPair_LOW,
  OnePair_HIGH,
  OnePair_LOW,
  HighCard_HIGH,
  HighCard_LOW,
  // The classifier gives none of these.
  FlushDraw,
  StraightDraw,
  NotPairHigh,
  NotPairLow,
  HighThanHole,
  LowThanHole,
  MAX,
};

}  // namespace rivelane
