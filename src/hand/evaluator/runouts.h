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
#include <span>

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
//   visitor.Flushes(suit, count, boards): for the boards on which `count` drawn cards are of
//     `suit`, where that is at least `needed[suit]`. If it returns false, it is told them again
//     one set of ranks at a time, by
//   visitor.Flush(suit, suited, boards): for the boards whose drawn cards of `suit` are just those
//     of the ranks `suited`;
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
    const RankSet ranks = runout.ranks;
    const CardSet example = runout.example;
    const std::int64_t boards = runout.boards;
    for (int rank = lowest; rank < kRanks; ++rank) {
      runout.ranks = ranks | 1U << rank;
      runout.example = example;
      CardSet stock = unseen_ & kDeuces << rank;
      for (int count = 1; count <= std::min(missing, left_[rank]); ++count) {
        runout.example |= stock & -stock;
        stock &= stock - 1;
        runout.boards = boards * kChoose[left_[rank]][count];
        runout.drawn[rank] = count;
        DrawRanks(runout, rank + 1, missing - count);
      }
      runout.drawn[rank] = 0;
    }
    runout.ranks = ranks;
    runout.example = example;
    runout.boards = boards;
  }

  void Report(const Runout& runout) {
    visitor_.Ranks(runout);
    // The ways to draw each rank with its card of a suit, without it, and at all.
    drawn_ranks_ = 0;
    for (RankSet ranks = runout.ranks; ranks != 0; ranks &= ranks - 1) {
      const int rank = std::countr_zero(ranks);
      const int left = left_[rank];
      const int drawn = runout.drawn[rank];
      factors_[drawn_ranks_++] = {rank, kChoose[left - 1][drawn - 1], kChoose[left - 1][drawn],
                                  kChoose[left][drawn]};
    }
    std::int64_t boards = runout.boards;
    for (int suit = 0; suit < kSuits; ++suit) boards -= ReportFlushes(runout, suit);
    if (boards > 0) visitor_.Rest(boards);
  }

  std::int64_t ReportFlushes(const Runout& runout, int suit) {
    const RankSet possible = runout.ranks & CardMask(unseen_, suit);
    const int in_reach = nBitsTable[possible];
    const int slack = in_reach - std::max(needed_[suit], 0);  // Ranks that may stay outside it.
    if (slack < 0) return 0;

    // Each rank that may fall in the suit multiplies the boards by the ways to draw it with its
    // card of the suit, or without; each other rank by the ways to draw it at all. So the boards
    // on which j of those ranks stay outside the suit are the coefficient of x^j in the product of
    // the factors (with + without x), of which no more than the slack is wanted.
    std::array<std::int64_t, kBoardSize + 1> by_outside{1};
    std::int64_t others = 1;  // The ways to draw the other ranks.
    Split split{.suit = suit};
    for (const Factors& factors : std::span(factors_).first(drawn_ranks_)) {
      if (possible >> factors.rank & 1) {
        split.ranks[split.size++] = &factors;
        for (int outside = std::min(split.size, slack); outside > 0; --outside) {
          by_outside[outside] =
              by_outside[outside] * factors.with + by_outside[outside - 1] * factors.without;
        }
        by_outside[0] *= factors.with;
      } else {
        others *= factors.all;
      }
    }

    std::int64_t total = 0;
    for (int outside = 0; outside <= slack; ++outside) {
      const std::int64_t boards = by_outside[outside] * others;
      if (boards == 0) continue;
      total += boards;
      const int in_suit = in_reach - outside;
      if (!visitor_.Flushes(suit, in_suit, boards)) {
        split.fewest = std::min(split.fewest, in_suit);
        split.most = std::max(split.most, in_suit);
        split.wanted |= 1U << in_suit;
      }
    }
    if (split.wanted != 0) SplitFlushes(split, 0, 0, 0, others);
    return total;
  }

  struct Factors {
    int rank;
    std::int64_t with;
    std::int64_t without;
    std::int64_t all;
  };

  // Which ranks of a multiset fall in one suit.
  struct Split {
    int suit;
    std::array<const Factors*, kBoardSize> ranks{};  // Those that may.
    int size = 0;
    unsigned wanted = 0;  // Bit k for the boards on which k do, that are to be told one by one.
    int fewest = kRanks;  // The least and the greatest such k.
    int most = 0;
  };

  // Reports each wanted way in which ranks fall in the suit, deciding for the `next` of those that
  // may and the ones after it; `in_suit` of them already do.
  void SplitFlushes(const Split& split, int next, int in_suit, RankSet suited,
                    std::int64_t boards) {
    if (next == split.size) {
      if (split.wanted >> in_suit & 1) visitor_.Flush(split.suit, suited, boards);
      return;
    }
    if (in_suit + split.size - next < split.fewest) return;
    const Factors& factors = *split.ranks[next];
    if (in_suit < split.most && factors.with > 0) {
      SplitFlushes(split, next + 1, in_suit + 1, suited | 1U << factors.rank,
                   boards * factors.with);
    }
    if (factors.without > 0)
      SplitFlushes(split, next + 1, in_suit, suited, boards * factors.without);
  }

  CardSet board_;
  CardSet unseen_;
  std::array<int, kSuits> needed_;
  Visitor& visitor_;
  std::array<int, kRanks> left_{};
  std::array<Factors, kBoardSize> factors_{};  // Of each rank of the multiset in hand.
  int drawn_ranks_ = 0;
};

}  // namespace rivelane::HoldemHand
