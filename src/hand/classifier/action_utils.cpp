/*
 * Reads ranks and suits out of card texts, and orders and steps ranks by their place in the
 * evaluator's kRankCharacters. RankOf and SuitOf both go through Checked, so a text of the wrong
 * length throws before it is indexed. ConvertHandEvolutor looks for empty texts only.
 */
#include "hand/classifier/action_utils.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/errors.h"
#include "foundation/debug.h"

namespace rivelane {
namespace {

using HoldemHand::kRankCharacters;
using HoldemHand::kRanks;

std::string_view Checked(std::string_view card) {
  if (card.size() != 2) throw OutOfRangeError(fmt::format("\"{}\" is not two characters", card));
  return card;
}

// Digits go by their codes, and the five letters stand above every character.
int Height(char rank) {
  constexpr int kAboveAllCodes = 256;
  // By plain codes an ace would fall below a king, so letters are ranked by their place from the
  // ten up.
  const std::size_t letter = kRankCharacters.substr(HoldemHand::RankTen).find(rank);
  if (letter == std::string_view::npos) return static_cast<unsigned char>(rank);
  return kAboveAllCodes + static_cast<int>(letter);
}

}  // namespace

char ActionUtils::RankOf(std::string_view card) { return Checked(card)[0]; }

char ActionUtils::SuitOf(std::string_view card) { return Checked(card)[1]; }

int ActionUtils::CompareCardOrder(std::string_view card1, std::string_view card2) {
  // The second minus the first, so the higher card comes out negative: a king against a nine is 57
  // - 259, clamped to -1. Sorting on a negative result thus puts high cards first.
  return std::clamp(Height(RankOf(card2)) - Height(RankOf(card1)), -1, 1);
}

char ActionUtils::GetPreviousNumber(char cur_number) {
  const std::size_t rank = kRankCharacters.find(cur_number);
  if (rank == std::string_view::npos) {
    throw Error(fmt::format("GetPreviousNumber - invalid char::{}", cur_number));
  }
  // Adding kRanks first keeps the unsigned index from wrapping: the deuce, at 0, gives (0 + 13 -
  // 1) % 13 = 12, the ace.
  return kRankCharacters[(rank + kRanks - 1) % kRanks];
}

std::string ActionUtils::ConvertHandEvolutor(const HoldemHand::CardTexts& cards) {
  if (std::ranges::any_of(cards, &std::string::empty)) {
    Debug::LogErr("HandTypeElement", "ConvertHandEvolutor - card is null");
    return {};
  }
  return fmt::to_string(fmt::join(cards, " "));
}

}  // namespace rivelane
