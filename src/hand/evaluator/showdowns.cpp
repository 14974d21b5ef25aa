#include "hand/evaluator/showdowns.h"

#include <algorithm>
#include <array>
#include <vector>

#include "hand/evaluator/evaluate.h"
#include "hand/evaluator/runouts.h"

namespace rivelane::HoldemHand {
namespace {

// The values of the players on each class of boards.
class ShowdownWalk {
 public:
  ShowdownWalk(std::span<const CardSet> pockets, CardSet board, const ShowdownVisitor& visit)
      : pockets_(pockets),
        board_(board),
        visit_(visit),
        without_flush_(pockets.size()),
        with_flush_(pockets.size()) {}

  // The fewest drawn cards of each suit that give anyone a flush.
  std::array<int, kSuits> FlushNeeds() const {
    std::array<int, kSuits> needs{};
    needs.fill(kHandSize);
    for (const CardSet pocket : pockets_) {
      for (int suit = 0; suit < kSuits; ++suit) {
        const int held = nBitsTable[CardMask(pocket | board_, suit)];
        needs[suit] = std::min(needs[suit], kHandSize - held);
      }
    }
    return needs;
  }

  void Ranks(const Runout& runout) {
    for (std::size_t player = 0; player < pockets_.size(); ++player) {
      without_flush_[player] = EvaluateRanks(pockets_[player] | runout.example, kShowdownSize);
    }
  }

  void Flush(int suit, RankSet suited, std::int64_t boards) {
    for (std::size_t player = 0; player < pockets_.size(); ++player) {
      const HandValue flush = EvaluateFlush(CardMask(pockets_[player] | board_, suit) | suited);
      with_flush_[player] = std::max(without_flush_[player], flush);
    }
    visit_(with_flush_, boards);
  }

  void Rest(std::int64_t boards) { visit_(without_flush_, boards); }

 private:
  std::span<const CardSet> pockets_;
  CardSet board_;
  const ShowdownVisitor& visit_;
  std::vector<HandValue> without_flush_;
  std::vector<HandValue> with_flush_;
};

}  // namespace

void ForEachShowdown(std::span<const CardSet> pockets, CardSet board, CardSet dead,
                     const ShowdownVisitor& visit) {
  CardSet unseen = kDeck & ~(board | dead);
  for (const CardSet pocket : pockets) unseen &= ~pocket;
  ShowdownWalk walk(pockets, board, visit);
  RunoutWalk(board, unseen, walk.FlushNeeds(), walk).Run();
}

}  // namespace rivelane::HoldemHand
