// Cards as two-character texts, which is how the classifier handles them.
#pragma once

#include <string>
#include <string_view>

#include "hand/evaluator/cards.h"

namespace rivelane {

class ActionUtils {
 public:
  // The two characters of a card. Any other length throws OutOfRangeError.
  static char RankOf(std::string_view card);
  static char SuitOf(std::string_view card);

  // -1 if the first card has the higher rank, 1 if the second has, and 0 for equal ranks.
  static int CompareCardOrder(std::string_view card1, std::string_view card2);

  // The rank character below this one; below the deuce is the ace.
  static char GetPreviousNumber(char cur_number);

  // The cards as one text for the evaluator. An empty card is logged, and makes the text empty.
  static std::string ConvertHandEvolutor(const HoldemHand::CardTexts& cards);
};

}  // namespace rivelane
