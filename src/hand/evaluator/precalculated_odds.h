// CountOddsByType for each class of pocket and an empty board, which is too slow to do in a frame.
// tools/precalculate_odds.cpp writes the numbers.
#pragma once

#include <array>

#include "hand/evaluator/hand_value.h"
#include "hand/evaluator/pockets.h"

namespace rivelane::HoldemHand {

// By PocketHand169Enum, then by HandTypes.
using PrecalculatedOdds = std::array<std::array<double, kValueTypes>, kPocketClasses>;

extern const PrecalculatedOdds PreCalcPlayerOdds;
extern const PrecalculatedOdds PreCalcOppOdds;

}  // namespace rivelane::HoldemHand
