/*
 * Works out odds by comparing hand values over the cards still to come. HandOdds checks its text
 * input, leaves the counting to CountShowdowns and derives the losses, while CountShowdown credits
 * a single showdown to the counters. HandPlayerOpponentOdds gives figures by hand type, from
 * precalculated rows when the board is empty. HandPotential measures how much a hand that is
 * behind gains, and one that is ahead loses, by the river. Pocket and board cards that repeat are
 * refused before any counting starts.
 */
#include "hand/evaluator/odds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "base/errors.h"
#include "hand/evaluator/evaluate.h"
#include "hand/evaluator/hands.h"
#include "hand/evaluator/pockets.h"
#include "hand/evaluator/precalculated_odds.h"
#include "hand/evaluator/showdowns.h"

namespace rivelane::HoldemHand {
namespace {

// What HandPotential divides by for each opposing pocket: on the flop, and later.
constexpr double kTwoCardRunouts = 990;
constexpr double kOneCardRunouts = 45;

// What a hand takes of the pot.
double ShareOfPot(HandValue ours, HandValue theirs) {
  // Equal values are tested first because they split the pot, half to each side.
  if (ours == theirs) return 0.5;
  return ours > theirs ? 1 : 0;
}

}  // namespace

void HandOdds(std::span<const std::string> pockets, std::string_view board, std::string_view dead,
              Counters wins, Counters ties, Counters losses, std::int64_t& total_hands) {
  if (std::min({wins.size(), ties.size(), losses.size()}) < pockets.size()) {
    throw OutOfRangeError("there are fewer counters than pockets");
  }
  total_hands = 0;
  const CardSet dead_mask = ParseHand(dead);

  // Dead cards may repeat the others: a card that is out is out.
  CardSet known = 0;
  int cards = 0;
  std::vector<CardSet> pocket_masks;
  for (std::size_t player = 0; player < pockets.size(); ++player) {
    // The added blank lets a final 1 end the cards instead of throwing inside the parser, so "As
    // 1" gets the message about two cards. The count is of this pocket alone, while known grows
    // from one pocket to the next and so catches a card held by two players.
    pocket_masks.push_back(ParseDistinct(pockets[player] + ' ', known, cards));
    if (cards != kPocketSize || StrayPiece(pockets[player])) {
      throw ArgumentError("There must be two pocket cards.");
    }
    wins[player] = ties[player] = losses[player] = 0;
  }

  if (const auto piece = StrayPiece(board)) {
    throw ArgumentError(fmt::format("{} on the board is no card.", *piece));
  }
  const CardSet board_mask = ParseDistinct(board, known, cards);
  if (cards > kBoardSize) {
    throw ArgumentError("There must be at most five board cards.");
  }
  CountShowdowns(pocket_masks, board_mask, dead_mask, wins, ties, total_hands);
  for (std::size_t player = 0; player < pockets.size(); ++player) {
    // A showdown is a win, a tie or a loss for a player, so the total and two of the counts fix
    // the third.
    losses[player] = total_hands - wins[player] - ties[player];
  }
}

void CountShowdown(std::span<const HandValue> values, std::int64_t boards, Counters wins,
                   Counters ties, Counters losses) {
  // std::ranges::max must not be given an empty range.
  if (values.empty()) return;
  const HandValue best = std::ranges::max(values);
  // The best value counts as a win if one player has it and as a tie if several do: values 9, 9
  // and 4 with 3 boards add 3 ties to each of the first two and 3 losses to the last.
  const Counters of_best = std::ranges::count(values, best) > 1 ? ties : wins;
  for (std::size_t player = 0; player < values.size(); ++player) {
    (values[player] == best ? of_best : losses)[player] += boards;
  }
}

void HandPlayerOpponentOdds(CardSet our_cards, CardSet board, std::span<double> player,
                            std::span<double> opponent) {
  const PocketHand169Enum pocket_class = PocketHand169Type(our_cards);
  if (pocket_class == PocketHand169Enum::None) {
    throw OutOfRangeError("pocketcards must be two cards of the deck");
  }
  if (board > kDeck || BitCount(board) > kBoardSize) {
    throw OutOfRangeError("boardcards must be at most five cards of the deck");
  }
  if (player.size() != kValueTypes || opponent.size() != kValueTypes) {
    throw OutOfRangeError("both arrays must have nine entries");
  }
  CardSet known = our_cards;
  // Called for its throw when the board repeats a pocket card; the joined set is not used
  // afterwards.
  AddDistinct(known, board);

  const auto row = static_cast<int>(pocket_class);
  const OddsByType odds = board == 0 ? OddsByType{PreCalcPlayerOdds[row], PreCalcOppOdds[row]}
                                     : CountOddsByType(our_cards, board);
  std::ranges::copy(odds.player, player.begin());
  std::ranges::copy(odds.opponent, opponent.begin());
}

void HandPlayerOpponentOdds(std::string_view pocket_cards, std::string_view board_cards,
                            std::span<double> player, std::span<double> opponent) {
  HandPlayerOpponentOdds(ParseHand(pocket_cards), ParseHand(board_cards), player, opponent);
}

void HandPotential(CardSet pocket, CardSet board, double& positive, double& negative) {
  CardSet ours = pocket;
  AddDistinct(ours, board);
  const int known = BitCount(ours);
  if (known < kHandSize || known > kShowdownSize) {
    throw OutOfRangeError("five to seven cards must be known");
  }

  double ahead = 0;
  double behind = 0;
  double gained = 0;
  double lost = 0;
  for (const CardSet their_pocket : Hands(0, ours, kPocketSize)) {
    const CardSet theirs = their_pocket | board;
    // This is 1, 0.5 or 0, so a tie counts half towards ahead and half towards behind.
    const double now = ShareOfPot(Evaluate(ours), Evaluate(theirs));
    ahead += now;
    behind += 1 - now;
    // On the flop 45 cards are left, so each opposing pocket meets 45 * 44 / 2 = 990 runouts. With
    // seven cards known the loop runs once with the empty mask, and nothing changes.
    for (const CardSet runout : Hands(0, ours | theirs, kShowdownSize - known)) {
      const double change = ShareOfPot(Evaluate(ours | runout), Evaluate(theirs | runout)) - now;
      (change > 0 ? gained : lost) += std::abs(change);
    }
  }

  const double runouts = known == kHandSize ? kTwoCardRunouts : kOneCardRunouts;
  // A hand that is never behind has nothing to gain, and the test keeps the division from being
  // zero by zero; the next line does the same for a hand never ahead.
  positive = behind > 0 ? gained / (behind * runouts) : 0;
  negative = ahead > 0 ? lost / (ahead * runouts) : 0;
}

}  // namespace rivelane::HoldemHand
