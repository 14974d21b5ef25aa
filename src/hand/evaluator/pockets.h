// Two hole cards: the 1,326 pockets, and the 169 classes that they fall into before the flop, when
// one suit is as good as another.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "hand/evaluator/cards.h"

namespace rivelane::HoldemHand {

// clang-format off
enum class PocketHand169Enum : std::int32_t {
  None = -1,
  PocketAA, PocketKK, PocketQQ, PocketJJ, PocketTT, Pocket99, Pocket88, Pocket77,
  Pocket66, Pocket55, Pocket44, Pocket33, Pocket22,
  PocketAKs, PocketAKo, PocketAQs, PocketAQo, PocketAJs, PocketAJo, PocketATs, PocketATo,
  PocketA9s, PocketA9o, PocketA8s, PocketA8o, PocketA7s, PocketA7o, PocketA6s, PocketA6o,
  PocketA5s, PocketA5o, PocketA4s, PocketA4o, PocketA3s, PocketA3o, PocketA2s, PocketA2o,
  PocketKQs, PocketKQo, PocketKJs, PocketKJo, PocketKTs, PocketKTo, PocketK9s, PocketK9o,
  PocketK8s, PocketK8o, PocketK7s, PocketK7o, PocketK6s, PocketK6o, PocketK5s, PocketK5o,
  PocketK4s, PocketK4o, PocketK3s, PocketK3o, PocketK2s, PocketK2o,
  PocketQJs, PocketQJo, PocketQTs, PocketQTo, PocketQ9s, PocketQ9o, PocketQ8s, PocketQ8o,
  PocketQ7s, PocketQ7o, PocketQ6s, PocketQ6o, PocketQ5s, PocketQ5o, PocketQ4s, PocketQ4o,
  PocketQ3s, PocketQ3o, PocketQ2s, PocketQ2o,
  PocketJTs, PocketJTo, PocketJ9s, PocketJ9o, PocketJ8s, PocketJ8o, PocketJ7s, PocketJ7o,
  PocketJ6s, PocketJ6o, PocketJ5s, PocketJ5o, PocketJ4s, PocketJ4o, PocketJ3s, PocketJ3o,
  PocketJ2s, PocketJ2o,
  PocketT9s, PocketT9o, PocketT8s, PocketT8o, PocketT7s, PocketT7o, PocketT6s, PocketT6o,
  PocketT5s, PocketT5o, PocketT4s, PocketT4o, PocketT3s, PocketT3o, PocketT2s, PocketT2o,
  Pocket98s, Pocket98o, Pocket97s, Pocket97o, Pocket96s, Pocket96o, Pocket95s, Pocket95o,
  Pocket94s, Pocket94o, Pocket93s, Pocket93o, Pocket92s, Pocket92o,
  Pocket87s, Pocket87o, Pocket86s, Pocket86o, Pocket85s, Pocket85o, Pocket84s, Pocket84o,
  Pocket83s, Pocket83o, Pocket82s, Pocket82o,
  Pocket76s, Pocket76o, Pocket75s, Pocket75o, Pocket74s, Pocket74o, Pocket73s, Pocket73o,
  Pocket72s, Pocket72o,
  Pocket65s, Pocket65o, Pocket64s, Pocket64o, Pocket63s, Pocket63o, Pocket62s, Pocket62o,
  Pocket54s, Pocket54o, Pocket53s, Pocket53o, Pocket52s, Pocket52o,
  Pocket43s, Pocket43o, Pocket42s, Pocket42o,
  Pocket32s, Pocket32o,
};
// clang-format on

constexpr int kPockets = NumberOfCards * (NumberOfCards - 1) / 2;
constexpr int kPocketClasses = kRanks * kRanks;

// Every pocket, from As Ks down to 3c 2c.
extern const std::array<CardSet, kPockets> TwoCardTable;

// The pockets of each class: six for a pair, four suited, twelve offsuit.
extern const std::array<std::span<const CardSet>, kPocketClasses> Pocket169Table;

// None for anything but two cards of the deck.
PocketHand169Enum PocketHand169Type(CardSet mask);

// Whether all the cards are of one suit.
bool IsSuited(CardSet mask);

// The number of ranks between two cards, with the ace low beside a deuce to a five. -1 for a pair,
// and for anything but two cards.
int GapCount(CardSet mask);
inline bool IsConnected(CardSet mask) { return GapCount(mask) == 0; }

}  // namespace rivelane::HoldemHand
