/*
 * Parses pocket and board as one text, then values it, which relies on the members' declaration
 * order.
 */
#include "hand/evaluator/player_hand.h"

#include "base/strings.h"
#include "hand/evaluator/evaluate.h"

namespace rivelane::HoldemHand {

Hand::Hand(std::string_view pocket, std::string_view board)
    : pocket_(Trim(pocket)), board_(board), mask_(ParseHand(ToString())), value_(Evaluate(mask_)) {}

}  // namespace rivelane::HoldemHand
