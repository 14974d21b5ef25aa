// Exact chances at the showdown: of known pockets against each other, and of one pocket against an
// opponent who may hold anything.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "hand/evaluator/cards.h"
#include "hand/evaluator/hand_value.h"

namespace rivelane::HoldemHand {

// A count of boards for each player.
using Counters = std::span<std::int64_t>;

// Counts the boards that can still come, and how many of them each pocket wins, ties and loses.
// Throws ArgumentError for a pocket that is not two cards, for a board of more than five, for a
// piece of either that is no card and for a card named twice among them (a dead card may repeat
// any), and OutOfRangeError if there are too few counters.
void HandOdds(std::span<const std::string> pockets, std::string_view board, std::string_view dead,
              Counters wins, Counters ties, Counters losses, std::int64_t& total_hands);

// Adds `boards` to one counter of each player: the best value wins, or ties if it is shared.
void CountShowdown(std::span<const HandValue> values, std::int64_t boards, Counters wins,
                   Counters ties, Counters losses);

// The share of the showdowns that each side wins with each type of hand, a tie counting half for
// both. All eighteen add up to 1.
struct OddsByType {
  std::array<double, kValueTypes> player{};
  std::array<double, kValueTypes> opponent{};
};

// Fills two arrays of nine with the odds against one random pocket; before the flop they are
// looked up. Throws OutOfRangeError unless there are two cards, at most five on the board, and
// arrays of that size, and then ArgumentError for a card both in the pocket and on the board.
void HandPlayerOpponentOdds(CardSet our_cards, CardSet board, std::span<double> player,
                            std::span<double> opponent);
void HandPlayerOpponentOdds(std::string_view pocket_cards, std::string_view board_cards,
                            std::span<double> player, std::span<double> opponent);

// The same, unchecked and never looked up: an empty board takes a tenth of a second.
OddsByType CountOddsByType(CardSet our_cards, CardSet board);

// Against one random pocket: the chance that a hand which is behind now ends ahead, and the chance
// that one which is ahead ends behind, with ties counting half. Throws ArgumentError for a card
// both in the pocket and on the board, and OutOfRangeError unless five to seven cards are known.
void HandPotential(CardSet pocket, CardSet board, double& positive, double& negative);

}  // namespace rivelane::HoldemHand
