/*
 * Checks the Omaha hand finder and odds calculator against a brute-force reference that is slow
 * but simple. OmahaDeal hands out distinct cards from a seeded shuffle. Text turns them into the
 * strings that the tested functions take, while NaiveOmahaValue works on the same cards as masks.
 * One test compares single hands, the other whole tallies of wins, ties and losses over the next
 * board card.
 */
#include "hand/omaha.h"

#include <algorithm>
#include <numeric>
#include <random>

#include <gmock/gmock.h>

#include "hand/evaluator/evaluate.h"
#include "support/plain_odds.h"

namespace rivelane::HoldemHand {
namespace {

using Cards = std::vector<CardSet>;

// The best of every two hole cards with every three of the first five on the board, or with no
// board card at all when there is none.
HandValue NaiveOmahaValue(const Cards& hole, Cards board) {
  // A sixth card drops out here. The odds test adds a card even to a board of five, and that card
  // must then change nothing.
  board.resize(std::min<std::size_t>(board.size(), kBoardSize));
  HandValue best = 0;
  for (std::size_t i = 0; i < hole.size(); ++i) {
    for (std::size_t j = i + 1; j < hole.size(); ++j) {
      if (board.empty()) best = std::max(best, Evaluate(hole[i] | hole[j]));
      // With one or two board cards no three can be chosen and the result stays 0, so callers pass
      // either none or at least three.
      for (std::size_t a = 0; a < board.size(); ++a) {
        for (std::size_t b = a + 1; b < board.size(); ++b) {
          for (std::size_t c = b + 1; c < board.size(); ++c) {
            best = std::max(best, Evaluate(hole[i] | hole[j] | board[a] | board[b] | board[c]));
          }
        }
      }
    }
  }
  return best;
}

class OmahaDeal {
 public:
  explicit OmahaDeal(unsigned seed) : random_(seed) {
    deck_.resize(NumberOfCards);
    for (int card = 0; card < NumberOfCards; ++card) deck_[card] = CardSet{1} << card;
    std::ranges::shuffle(deck_, random_);
  }

  Cards Deal(int cards) {
    // Takes from the end and shrinks the deck, so one object never deals a card twice. The caller
    // must not ask for more than is left.
    Cards dealt(deck_.end() - cards, deck_.end());
    deck_.resize(deck_.size() - cards);
    return dealt;
  }

  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

 private:
  std::mt19937 random_;
  Cards deck_;
};

CardSet Joined(const Cards& cards) {
  return std::accumulate(cards.begin(), cards.end(), CardSet{0}, std::bit_or());
}

// In the order dealt, which is the order in which the board is read.
std::string Text(const Cards& cards) {
  std::string text;
  for (const CardSet card : cards) text += (text.empty() ? "" : " ") + MaskToString(card);
  return text;
}

TEST(Omaha, TheValueIsThatOfExactlyTwoHoleCardsAndThreeOfTheBoard) {
  OmahaDeal deal(11);
  for (int round = 0; round < 2'000; ++round) {
    // One shuffle serves four rounds, which take 4, 7, 8 and 9 cards, 28 in all.
    if (round % 4 == 0) deal = OmahaDeal(round);
    const Cards hole = deal.Deal(4);
    const Cards board = deal.Deal(round % 4 == 0 ? 0 : 2 + round % 4);
    const OmahaHand best = BestOmahaHand(Text(hole), Text(board));
    ASSERT_EQ(best.value, NaiveOmahaValue(hole, board)) << Text(hole) << " on " << Text(board);
    // The value alone could be right beside the wrong cards, so the cards returned are evaluated
    // again.
    ASSERT_EQ(Evaluate(Joined(best.cards)), best.value);
  }
}

TEST(Omaha, OddsAgreeWithPlainEnumerationOnRandomDeals) {
  for (unsigned seed = 0; seed < 300; ++seed) {
    OmahaDeal deal(seed);
    std::vector<Cards> holes(deal.Between(2, 6));
    CardTexts hole_texts;
    // The assignment inside the call keeps the masks for the enumeration below.
    for (Cards& hole : holes) hole_texts.push_back(Text(hole = deal.Deal(4)));
    const Cards board = deal.Deal(deal.Between(3, 5));
    const Cards dead = deal.Deal(deal.Between(0, 4));

    Tally plain(holes.size());
    std::vector<HandValue> values(holes.size());
    CardSet seen = Joined(board) | Joined(dead);
    for (const Cards& hole : holes) seen |= Joined(hole);
    for (int next = 0; next < NumberOfCards; ++next) {
      const CardSet card = CardSet{1} << next;
      if (seen & card) continue;
      Cards next_board = board;
      next_board.push_back(card);
      for (std::size_t player = 0; player < holes.size(); ++player) {
        values[player] = NaiveOmahaValue(holes[player], next_board);
      }
      const HandValue best = std::ranges::max(values);
      // Values of 7, 9 and 9 give players 1 and 2 a tie and player 0 a loss. A single best value
      // gives a win instead.
      auto& of_best = std::ranges::count(values, best) > 1 ? plain.ties : plain.wins;
      for (std::size_t player = 0; player < holes.size(); ++player) {
        ++(values[player] == best ? of_best : plain.losses)[player];
      }
      ++plain.total;
    }

    Tally odds(holes.size());
    OmahaOdds(hole_texts, Text(board), Text(dead), odds.wins, odds.ties, odds.losses, odds.total);
    ASSERT_EQ(odds, plain) << testing::PrintToString(hole_texts) << " on " << Text(board);
  }
}

}  // namespace
}  // namespace rivelane::HoldemHand
