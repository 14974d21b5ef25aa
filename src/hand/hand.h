// The evaluator as the scripts call it, under the name "HoldemHand". Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/shared.h"
#include "hand/evaluator/cards.h"
#include "hand/evaluator/hand_value.h"
#include "host/numbers/integer_box.h"

namespace rivelane {
namespace reflect {
class Table;
}

class Hand {
 public:
  using CardTexts = HoldemHand::CardTexts;
  using HandTypes = HoldemHand::HandTypes;
  using MadeHand = std::tuple<Shared<CardTexts>, HandTypes>;
  using OutsByType = std::map<HandTypes, CardTexts>;
  using Shares = std::array<double, HoldemHand::kValueTypes>;
  using Counts = std::vector<std::int64_t>;
  // Wins, losses and ties by player, and the number of boards.
  using Odds = std::tuple<Counts, Counts, Counts, std::int64_t>;

  static int ParseCard(std::string_view card) { return HoldemHand::ParseCard(card); }
  static std::string MaskToString(std::uint64_t mask) { return HoldemHand::MaskToString(mask); }

  // These three throw OutOfRangeError for what is no card. The last gives index, rank and suit.
  static std::string_view GetCardSuit(int card);
  static std::string_view GetCardRank(int card);
  static std::tuple<int, std::string_view, std::string_view> GetCard(std::string_view text);

  // The code of the first character, with the ace on top. That sorts cards as A, T, Q, K, J, 9 and
  // so on, which is not their rank order, but scripts may rely on it.
  static int GetCardValue(std::string_view card);
  static int CompareTo(std::string_view a, std::string_view b);

  // A mask with any of the bits 52 to 63, which are no cards, throws OutOfRangeError naming the
  // argument, here and below; only MaskToString takes it.
  static HandTypes GetHandType(const ULong& mask);
  static ULong GetHandValue(const ULong& hand, const ULong& board);
  static HoldemHand::HandValue GetOmahaMadeHandValue(std::string_view hand,
                                                     std::optional<std::string_view> board);

  // The cards in the order that the table shows: all of them in hold'em, the best five in Omaha.
  // The next call of either refills the list, so a script that keeps it must copy it.
  static MadeHand GetMadeCards(const ULong& hand, const ULong& board);
  static MadeHand GetOmahaMadeCards(std::string_view hand, std::optional<std::string_view> board);

  // The outs that make a straight or better. `opponents` is nil or a table of pocket masks. The
  // next call refills the map.
  static Shared<OutsByType> GetPossibles(const ULong& hand, const ULong& board,
                                         const Shared<reflect::Table>& opponents);

  // The player's shares, then the opponent's.
  static std::tuple<Shares, Shares> HandPlayerOpponentOdds(const ULong& hand, const ULong& board);

  static Odds GetHandOdds(const CardTexts& pockets, std::string_view board, std::string_view dead);
  // Looks only one card ahead.
  static Odds GetOmahaHandOdds(const CardTexts& pockets, std::string_view board,
                               std::string_view dead);
};

}  // namespace rivelane
