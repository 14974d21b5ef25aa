#include "hand/evaluator/showdowns.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "hand/evaluator/evaluate.h"
#include "hand/evaluator/hand_value.h"
#include "hand/evaluator/runouts.h"

namespace rivelane::HoldemHand {
namespace {

// The best value of those looked at, whose it is first, and whether another holds it too.
struct Leader {
  void Consider(HandValue value, int holder) {
    if (player < 0 || value > best) {
      best = value;
      player = holder;
      tied = false;
    } else if (value == best) {
      tied = true;
    }
  }

  HandValue best = 0;
  int player = -1;
  bool tied = false;
};

class ShowdownCount {
 public:
  // A player's ranks in one suit, with those of the board.
  struct Holding {
    RankSet held;
    int player;
  };

  ShowdownCount(std::span<const CardSet> pockets, CardSet board, std::span<std::int64_t> wins,
                std::span<std::int64_t> ties, std::int64_t& boards)
      : pockets_(pockets),
        wins_(wins),
        ties_(ties),
        boards_(boards),
        values_(pockets.size()),
        without_flush_(pockets.size()) {
    for (int suit = 0; suit < kSuits; ++suit) {
      for (std::size_t player = 0; player < pockets.size(); ++player) {
        const RankSet held = CardMask(pockets[player] | board, suit);
        by_suit_[suit].push_back({held, static_cast<int>(player)});
      }
      std::ranges::sort(by_suit_[suit], std::greater(),
                        [](const Holding& holding) { return nBitsTable[holding.held]; });
    }
  }

  // The fewest drawn cards of each suit that give anyone a flush.
  std::array<int, kSuits> FlushNeeds() const {
    std::array<int, kSuits> needs{};
    for (int suit = 0; suit < kSuits; ++suit) {
      needs[suit] =
          by_suit_[suit].empty() ? kHandSize : kHandSize - nBitsTable[by_suit_[suit].front().held];
    }
    return needs;
  }

  void Ranks(const Runout& runout) {
    best_ = second_ = 0;
    for (std::size_t player = 0; player < pockets_.size(); ++player) {
      const HandValue value = EvaluateRanks(pockets_[player] | runout.example, kShowdownSize);
      values_[player] = without_flush_[player] = value;
      if (player == 0 || value > best_) {
        second_ = std::exchange(best_, value);
        leader_ = player;
      } else {
        second_ = std::max(second_, value);
      }
    }
  }

  // If just one player can make a flush with `count` cards of the suit, and no one else holds
  // anything as good, that player wins whichever ranks they are.
  bool Flushes(int suit, int count, std::int64_t boards) {
    const auto& holdings = by_suit_[suit];
    if (holdings.empty()) {
      boards_ += boards;
      return true;
    }
    const int needed = kHandSize - count;
    if (holdings.size() > 1 && nBitsTable[holdings[1].held] >= needed) return false;
    const auto player = static_cast<std::size_t>(holdings.front().player);
    if ((player == leader_ ? second_ : best_) >= HANDTYPE_VALUE_FLUSH) return false;
    wins_[player] += boards;
    boards_ += boards;
    return true;
  }

  // Only those who hold enough of the suit are valued again, the most first.
  void Flush(int suit, RankSet suited, std::int64_t boards) {
    const int needed = kHandSize - nBitsTable[suited];
    const auto& holdings = by_suit_[suit];
    if (best_ < HANDTYPE_VALUE_FLUSH) return AmongFlushes(holdings, needed, suited, boards);

    std::size_t valued = 0;
    for (; valued < holdings.size() && nBitsTable[holdings[valued].held] >= needed; ++valued) {
      const auto [held, player] = holdings[valued];
      values_[player] = std::max(without_flush_[player], EvaluateFlush(held | suited));
    }
    Rest(boards);
    for (std::size_t restored = 0; restored < valued; ++restored) {
      const int player = holdings[restored].player;
      values_[player] = without_flush_[player];
    }
  }

  // No one holds a full house or better, so the flushes play only against each other.
  void AmongFlushes(const std::vector<Holding>& holdings, int needed, RankSet suited,
                    std::int64_t boards) {
    boards_ += boards;
    Leader leader;
    for (const auto [held, player] : holdings) {
      if (nBitsTable[held] < needed) break;
      leader.Consider(EvaluateFlush(held | suited), player);
    }
    if (!leader.tied) {
      wins_[leader.player] += boards;
      return;
    }
    for (const auto [held, player] : holdings) {
      if (nBitsTable[held] < needed) break;
      if (EvaluateFlush(held | suited) == leader.best) ties_[player] += boards;
    }
  }

  void Rest(std::int64_t boards) {
    boards_ += boards;
    if (values_.empty()) return;
    Leader leader;
    for (std::size_t player = 0; player < values_.size(); ++player) {
      leader.Consider(values_[player], static_cast<int>(player));
    }
    if (!leader.tied) {
      wins_[leader.player] += boards;
      return;
    }
    for (std::size_t player = leader.player; player < values_.size(); ++player) {
      if (values_[player] == leader.best) ties_[player] += boards;
    }
  }

 private:
  std::span<const CardSet> pockets_;
  std::span<std::int64_t> wins_;
  std::span<std::int64_t> ties_;
  std::int64_t& boards_;
  std::vector<HandValue> values_;
  std::vector<HandValue> without_flush_;
  HandValue best_ = 0;  // Of the values without flushes: the best, whose it is, and the next.
  std::size_t leader_ = 0;
  HandValue second_ = 0;
  std::array<std::vector<Holding>, kSuits> by_suit_;
};

}  // namespace

void CountShowdowns(std::span<const CardSet> pockets, CardSet board, CardSet dead,
                    std::span<std::int64_t> wins, std::span<std::int64_t> ties,
                    std::int64_t& boards) {
  CardSet unseen = kDeck & ~(board | dead);
  for (const CardSet pocket : pockets) unseen &= ~pocket;
  ShowdownCount count(pockets, board, wins, ties, boards);
  RunoutWalk(board, unseen, count.FlushNeeds(), count).Run();
}

}  // namespace rivelane::HoldemHand
