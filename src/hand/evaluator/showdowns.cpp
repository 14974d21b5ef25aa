#include "hand/evaluator/showdowns.h"

#include <algorithm>
#include <array>
#include <vector>

#include "hand/evaluator/evaluate.h"

namespace rivelane::HoldemHand {
namespace {

// kChoose[n][k]: the ways to take k of n cards of one rank.
constexpr int kChoose[kSuits + 1][kSuits + 1] = {
    {1}, {1, 1}, {1, 2, 1}, {1, 3, 3, 1}, {1, 4, 6, 4, 1},
};

constexpr CardSet kDeuces = CardSet{1} << CLUB_OFFSET | CardSet{1} << DIAMOND_OFFSET |
                            CardSet{1} << HEART_OFFSET | CardSet{1} << SPADE_OFFSET;

class ShowdownWalk {
 public:
  ShowdownWalk(std::span<const CardSet> pockets, CardSet board, CardSet dead,
               const ShowdownVisitor& visit)
      : pockets_(pockets),
        board_(board),
        unseen_(kDeck & ~(board | dead)),
        visit_(visit),
        without_flush_(pockets.size()),
        with_flush_(pockets.size()) {
    flush_needs_.fill(kHandSize);
    for (const CardSet pocket : pockets) {
      unseen_ &= ~pocket;
      for (int suit = 0; suit < kSuits; ++suit) {
        const int held = nBitsTable[CardMask(pocket | board, suit)];
        flush_needs_[suit] = std::min(flush_needs_[suit], kHandSize - held);
      }
    }
    for (int rank = 0; rank < kRanks; ++rank) left_[rank] = BitCount(unseen_ & kDeuces << rank);
  }

  void Run() { DrawRanks({.example = board_}, Rank2, kBoardSize - BitCount(board_)); }

 private:
  // A multiset of ranks drawn to the board; how often each is drawn is in `drawn_`.
  struct Draw {
    CardSet example = 0;  // One of the boards that it stands for.
    RankSet ranks = 0;
    int boards = 1;
  };

  // Adds `missing` cards, of rank `lowest` or above, in every way.
  void DrawRanks(const Draw& so_far, int lowest, int missing) {
    if (missing == 0) return Report(so_far);
    for (int rank = lowest; rank < kRanks; ++rank) {
      Draw draw = so_far;
      draw.ranks |= 1U << rank;
      CardSet stock = unseen_ & kDeuces << rank;
      for (int count = 1; count <= std::min(missing, left_[rank]); ++count) {
        draw.example |= stock & -stock;
        stock &= stock - 1;
        draw.boards = so_far.boards * kChoose[left_[rank]][count];
        drawn_[rank] = count;
        DrawRanks(draw, rank + 1, missing - count);
      }
    }
  }

  void Report(const Draw& draw) {
    for (std::size_t player = 0; player < pockets_.size(); ++player) {
      without_flush_[player] = EvaluateRanks(pockets_[player] | draw.example, kShowdownSize);
    }
    int boards = draw.boards;
    for (int suit = 0; suit < kSuits; ++suit) boards -= ReportFlushes(draw.ranks, suit);
    if (boards > 0) visit_(without_flush_, boards);
  }

  // Reports the boards of these ranks on which someone has a flush in `suit`, and counts them.
  int ReportFlushes(RankSet ranks, int suit) {
    const RankSet possible = ranks & CardMask(unseen_, suit);
    if (nBitsTable[possible] < flush_needs_[suit]) return 0;

    int total = 0;
    RankSet suited = possible;
    do {  // Every subset of `possible`, down to the empty one.
      if (nBitsTable[suited] >= flush_needs_[suit]) {
        const int boards = CountBoards(ranks, possible, suited);
        if (boards > 0) ReportFlush(suit, suited, boards);
        total += boards;
      }
      suited = (suited - 1) & possible;
    } while (suited != possible);
    return total;
  }

  // The ways to draw `ranks` so that, of those `possible` in a suit, just `suited` fall in it.
  int CountBoards(RankSet ranks, RankSet possible, RankSet suited) const {
    int boards = 1;
    for (; ranks != 0; ranks &= ranks - 1) {
      const int rank = std::countr_zero(ranks);
      boards *= kChoose[left_[rank] - (possible >> rank & 1)][drawn_[rank] - (suited >> rank & 1)];
    }
    return boards;
  }

  void ReportFlush(int suit, RankSet suited, int boards) {
    for (std::size_t player = 0; player < pockets_.size(); ++player) {
      const HandValue flush = EvaluateFlush(CardMask(pockets_[player] | board_, suit) | suited);
      with_flush_[player] = std::max(without_flush_[player], flush);
    }
    visit_(with_flush_, boards);
  }

  std::span<const CardSet> pockets_;
  CardSet board_;
  CardSet unseen_;
  const ShowdownVisitor& visit_;
  std::array<int, kSuits> flush_needs_{};  // The fewest cards of a suit that give anyone a flush.
  std::array<int, kRanks> left_{};         // The unseen cards of a rank.
  std::array<int, kRanks> drawn_{};
  std::vector<HandValue> without_flush_;
  std::vector<HandValue> with_flush_;
};

}  // namespace

void ForEachShowdown(std::span<const CardSet> pockets, CardSet board, CardSet dead,
                     const ShowdownVisitor& visit) {
  ShowdownWalk(pockets, board, dead, visit).Run();
}

}  // namespace rivelane::HoldemHand
