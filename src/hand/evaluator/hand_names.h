// Hands in English, for logs and tools. What players read comes from the scripts' text table.
#pragma once

#include <string>
#include <string_view>

#include "hand/evaluator/cards.h"
#include "hand/evaluator/hand_value.h"

namespace rivelane::HoldemHand {

// "Full house, Kings over Fours". Empty for a number whose type no value has.
std::string DescriptionFromHandValue(HandValue value);

// These know the cards, so they also name the suit of a flush: "Flush, Queen high, in spades".
std::string DescriptionFromMask(CardSet cards);
std::string DescriptionFromHand(std::string_view hand);
inline std::string MaskToDescription(CardSet cards) { return DescriptionFromMask(cards); }

}  // namespace rivelane::HoldemHand
