// The boards that can still come, in classes whose boards are worth the same to every hand.
//
// Boards that draw the same ranks are worth the same, unless someone makes a flush. So each
// multiset of ranks is one class, less the boards on which a suit has as many cards as a flush
// would need; those are split off by which of the drawn ranks fall in that suit. A board has room
// for three cards of only one suit, so no board is split off twice as long as every suit needs
// three or more on the board.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "hand/evaluator/cards.h"
#include "hand/evaluator/rank_tables.h"

namespace rivelane::HoldemHand {

// kChoose[n][k]: the ways to take k of n cards of one rank.
inline constexpr int kChoose[kSuits + 1][kSuits + 1] = {
    {1}, {1, 1}, {1, 2, 1}, {1, 3, 3, 1}, {1, 4, 6, 4, 1},
};

// The four cards of a rank, shifted left by the rank.
inline constexpr CardSet kDeuces = CardSet{1} << CLUB_OFFSET | CardSet{1} << DIAMOND_OFFSET |
                                   CardSet{1} << HEART_OFFSET | CardSet{1} << SPADE_OFFSET;

// One multiset of ranks drawn to the board.
struct Runout {
  CardSet example = 0;  // One of its boards, with the cards already on the board.
  RankSet ranks = 0;
  std::int64_t boards = 1;
  std::array<int, kRanks> drawn{};  // How often each rank is drawn.
};

// Calls, for each multiset of ranks that the board can still draw:
//   visitor.Ranks(runout): once, first;
//   visitor.Flush(suit, suited, boards): for the boards whose drawn cards of `suit` are just those
//     of the ranks `suited`, where these are at least `needed[suit]`;
//   visitor.Rest(boards): for the others, if any.
// A suit's need, with the board's own cards of it, must be at least three.
template <class Visitor>
class RunoutWalk {
 public:
  RunoutWalk(CardSet board, CardSet unseen, const std::array<int, kSuits>& needed, Visitor& visitor)
      : board_(board), unseen_(unseen), needed_(needed), visitor_(visitor) {
    for (int rank = 0; rank < kRanks; ++rank) left_[rank] = BitCount(unseen & kDeuces << rank);
  }

  // The unseen cards of a rank, before the board is drawn.
  int Left(int rank) const { return left_[rank]; }

  void Run() {
    Runout runout{.example = board_};
    DrawRanks(runout, Rank2, kBoardSize - BitCount(board_));
  }

 private:
  // Adds `missing` cards, of rank `lowest` or above, in every way.
  void DrawRanks(Runout& runout, int lowest, int missing) {
    if (missing == 0) return Report(runout);
    const Runout so_far = runout;
    for (int rank = lowest; rank < kRanks; ++rank) {
      runout.ranks = so_far.ranks | 1U << rank;
      runout.example = so_far.example;
      CardSet stock = unseen_ & kDeuces << rank;
      for (int count = 1; count <= std::min(missing, left_[rank]); ++count) {
        runout.example |= stock & -stock;
        stock &= stock - 1;
        runout.boards = so_far.boards * kChoose[left_[rank]][count];
        runout.drawn[rank] = count;
        DrawRanks(runout, rank + 1, missing - count);
      }
      runout.drawn[rank] = 0;
    }
    runout = so_far;
  }

  void Report(const Runout& runout) {
    visitor_.Ranks(runout);
    std::int64_t boards = runout.boards;
    for (int suit = 0; suit < kSuits; ++suit) boards -= ReportFlushes(runout, suit);
    if (boards > 0) visitor_.Rest(boards);
  }

  std::int64_t ReportFlushes(const Runout& runout, int suit) {
    const RankSet possible = runout.ranks & CardMask(unseen_, suit);
    if (nBitsTable[possible] < needed_[suit]) return 0;

    std::int64_t total = 0;
    RankSet suited = possible;
    do {  // Every subset of `possible`, down to the empty one.
      if (nBitsTable[suited] >= needed_[suit]) {
        const std::int64_t boards = CountBoards(runout, possible, suited);
        if (boards > 0) visitor_.Flush(suit, suited, boards);
        total += boards;
      }
      suited = (suited - 1) & possible;
    } while (suited != possible);
    return total;
  }

  // The ways to draw the ranks so that, of those `possible` in a suit, just `suited` fall in it.
  std::int64_t CountBoards(const Runout& runout, RankSet possible, RankSet suited) const {
    std::int64_t boards = 1;
    for (RankSet ranks = runout.ranks; ranks != 0; ranks &= ranks - 1) {
      const int rank = std::countr_zero(ranks);
      boards *=
          kChoose[left_[rank] - (possible >> rank & 1)][runout.drawn[rank] - (suited >> rank & 1)];
    }
    return boards;
  }

  CardSet board_;
  CardSet unseen_;
  std::array<int, kSuits> needed_;
  Visitor& visitor_;
  std::array<int, kRanks> left_{};
};

}  // namespace rivelane::HoldemHand
