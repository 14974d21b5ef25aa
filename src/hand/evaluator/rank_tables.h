// What the evaluator needs to know about each of the 8,192 sets of ranks.
#pragma once

#include <array>
#include <cstdint>

#include "hand/evaluator/cards.h"
#include "hand/evaluator/hand_value.h"

namespace rivelane::HoldemHand {

constexpr int kRankSets = 1 << kRanks;

template <class Entry>
using ByRankSet = std::array<Entry, kRankSets>;

// The number of ranks.
extern const ByRankSet<std::uint16_t> nBitsTable;

// The highest rank; 0 for the empty set.
extern const ByRankSet<std::uint16_t> topCardTable;

// The top rank of the highest run of five, in which the ace may be low; 0 if there is none.
extern const ByRankSet<std::uint16_t> straightTable;

// The five highest ranks, in the rank fields of a value.
extern const ByRankSet<HandValue> topFiveCardsTable;

// The number of ranks, shifted past two flags.
extern const ByRankSet<std::uint16_t> nBitsAndStrTable;
constexpr unsigned kHasFiveRanks = 1;
constexpr unsigned kHasRun = 2;
constexpr int kRankCountShift = 2;

}  // namespace rivelane::HoldemHand
