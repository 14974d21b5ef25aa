// The odds against one random pocket, a class of boards at a time (runouts.h).
//
// On the boards of one class, an opponent's pocket matters only through its two ranks, and, if the
// class lets a suit make a flush, through which of its cards are of that suit. So the pockets are
// counted in those groups, each valued once and weighted by the cards left to make it, and the
// player's hand is valued once for the class. On a flop that is under 10,000 evaluations in place
// of 2,140,380.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "hand/evaluator/evaluate.h"
#include "hand/evaluator/odds.h"
#include "hand/evaluator/runouts.h"

namespace rivelane::HoldemHand {
namespace {

// The cards of a suit on the board that let a pocket make a flush in it.
constexpr int kFlushOnTheBoard = kHandSize - kPocketSize;

// Halves of a pairing, so that a tie is whole: a win is two, a tie one to each side.
using HalfCounts = std::array<std::int64_t, kValueTypes>;

int TypeOf(HandValue value) { return static_cast<int>(HandType(value)); }

// The opponent's pockets of two ranks, and what they are worth on the boards of a class without
// their flushes.
struct RankPair {
  int low = 0;
  int high = 0;
  HandValue value = 0;
};

class OddsByTypeWalk {
 public:
  OddsByTypeWalk(CardSet ours, CardSet board)
      : ours_(ours), board_(board), unseen_(kDeck & ~(ours | board)) {
    for (int rank = 0; rank < kRanks; ++rank) left_[rank] = BitCount(unseen_ & kDeuces << rank);
  }

  OddsByType Run() {
    std::array<int, kSuits> needed{};
    for (int suit = 0; suit < kSuits; ++suit) {
      needed[suit] = kFlushOnTheBoard - nBitsTable[CardMask(board_, suit)];
    }
    RunoutWalk(board_, unseen_, needed, *this).Run();

    // Exactly what adding the halves one by one and dividing by the pairings would give.
    OddsByType odds;
    const auto halves = static_cast<double>(2 * pairings_);
    for (int type = 0; type < kValueTypes; ++type) {
      odds.player[type] = static_cast<double>(player_[type]) / halves;
      odds.opponent[type] = static_cast<double>(opponent_[type]) / halves;
    }
    return odds;
  }

  // Values every pair of ranks that the opponent can still hold on these boards.
  void Ranks(const Runout& runout) {
    std::array<int, kRanks> on_board{};
    CardSet by_count =
        0;  // The board's ranks, the first card of each in clubs, the next in diamonds.
    for (int rank = 0; rank < kRanks; ++rank) {
      on_board[rank] = BitCount(runout.example & kDeuces << rank);
      held_[rank] = left_[rank] - runout.drawn[rank];
      for (int count = 0; count < on_board[rank]; ++count) by_count |= Card(rank, count);
    }
    ours_by_ranks_ = EvaluateRanks(ours_ | runout.example, kShowdownSize);

    pairs_ = 0;
    for (int low = 0; low < kRanks; ++low) {
      if (held_[low] == 0) continue;
      const CardSet with_low = by_count | Card(low, on_board[low]);
      if (held_[low] >= 2) {
        const CardSet pocket_pair = with_low | Card(low, on_board[low] + 1);
        rank_pairs_[pairs_++] = {low, low, EvaluateRanks(pocket_pair, kShowdownSize)};
      }
      for (int high = low + 1; high < kRanks; ++high) {
        if (held_[high] == 0) continue;
        const CardSet pocket = with_low | Card(high, on_board[high]);
        rank_pairs_[pairs_++] = {low, high, EvaluateRanks(pocket, kShowdownSize)};
      }
    }
  }

  // No one makes a flush: every pocket of two ranks is worth the same.
  void Rest(std::int64_t boards) {
    Tally tally(ours_by_ranks_);
    for (const RankPair& pair : std::span(rank_pairs_).first(pairs_)) {
      const int pockets =
          pair.low == pair.high ? kChoose[held_[pair.low]][2] : held_[pair.low] * held_[pair.high];
      tally.Add(pair.value, pockets);
    }
    Count(tally, boards);
  }

  // Flushes are told apart by their ranks.
  bool Flushes(int /*suit*/, int /*count*/, std::int64_t /*boards*/) { return false; }

  // The board holds three or more of `suit`, drawn ones of the ranks `suited`.
  void Flush(int suit, RankSet suited, std::int64_t boards) {
    const RankSet on_board = CardMask(board_, suit) | suited;
    const RankSet unseen = CardMask(unseen_, suit) & ~suited;

    Tally tally(std::max(ours_by_ranks_, EvaluateFlush(on_board | CardMask(ours_, suit))));
    for (const RankPair& pair : std::span(rank_pairs_).first(pairs_)) {
      // Of each rank, the pocket's card may be the unseen one of the suit, or one of the others.
      const int low_suited = static_cast<int>(unseen >> pair.low & 1);
      const int high_suited = static_cast<int>(unseen >> pair.high & 1);
      const int low_other = held_[pair.low] - low_suited;
      const int high_other = held_[pair.high] - high_suited;
      const auto add = [&](RankSet pocket, int pockets) {
        if (pockets > 0) tally.Add(std::max(pair.value, EvaluateFlush(on_board | pocket)), pockets);
      };
      if (pair.low == pair.high) {
        add(0, kChoose[low_other][2]);
        add(1U << pair.low, low_suited * low_other);
      } else {
        add(0, low_other * high_other);
        add(1U << pair.low, low_suited * high_other);
        add(1U << pair.high, low_other * high_suited);
        add(1U << pair.low | 1U << pair.high, low_suited * high_suited);
      }
    }
    Count(tally, boards);
  }

 private:
  // The pockets of one class of boards, by how they end against the player's value.
  struct Tally {
    explicit Tally(HandValue ours) : ours(ours) {}

    void Add(HandValue theirs, int pockets) {
      all += pockets;
      if (theirs < ours) {
        won += pockets;
      } else if (theirs == ours) {
        tied += pockets;
      } else {
        lost[TypeOf(theirs)] += pockets;
      }
    }

    HandValue ours;
    std::int64_t all = 0;
    std::int64_t won = 0;
    std::int64_t tied = 0;
    std::array<std::int64_t, kValueTypes> lost{};  // By the opponent's type.
  };

  void Count(const Tally& tally, std::int64_t boards) {
    const int type = TypeOf(tally.ours);
    player_[type] += boards * (2 * tally.won + tally.tied);
    opponent_[type] += boards * tally.tied;
    for (int theirs = 0; theirs < kValueTypes; ++theirs) {
      opponent_[theirs] += boards * 2 * tally.lost[theirs];
    }
    pairings_ += boards * tally.all;
  }

  // The `count`th card of a rank, counting the suits from clubs: Evaluate by ranks sees only how
  // many cards of each rank there are.
  static CardSet Card(int rank, int count) { return CardSet{1} << (rank + kRanks * count); }

  CardSet ours_;
  CardSet board_;
  CardSet unseen_;
  std::array<int, kRanks> left_{};  // The unseen cards of each rank.

  // Of the class in hand.
  std::array<int, kRanks> held_{};  // The cards of each rank that the opponent may hold.
  HandValue ours_by_ranks_ = 0;
  std::array<RankPair, kRanks*(kRanks + 1) / 2> rank_pairs_{};
  std::size_t pairs_ = 0;

  HalfCounts player_{};
  HalfCounts opponent_{};
  std::int64_t pairings_ = 0;
};

}  // namespace

OddsByType CountOddsByType(CardSet our_cards, CardSet board) {
  return OddsByTypeWalk(our_cards, board).Run();
}

}  // namespace rivelane::HoldemHand
