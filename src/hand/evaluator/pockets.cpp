/*
 * Numbers each pocket's class by arithmetic on its two ranks and suitedness, then uses that number
 * to sort the 1,326 pockets into rows at compile time. The arithmetic must match the order of
 * PocketHand169Enum, because the number is cast straight to it.
 */
#include "hand/evaluator/pockets.h"

#include <algorithm>
#include <bit>

#include "hand/evaluator/tabulate.h"

namespace rivelane::HoldemHand {
namespace {

// Offsuit classes are the largest: four suits for one card times three for the other.
constexpr int kMostPocketsInAClass = kSuits * (kSuits - 1);

constexpr bool IsPocket(CardSet mask) { return mask <= kDeck && BitCount(mask) == kPocketSize; }

struct Pocket {
  constexpr explicit Pocket(CardSet mask) {
    const int first = std::countr_zero(mask);
    const int second = std::countr_zero(mask & (mask - 1));
    high = std::max(CardRank(first), CardRank(second));
    low = std::min(CardRank(first), CardRank(second));
    suited = CardSuit(first) == CardSuit(second);
  }

  constexpr int Class() const {
    if (high == low) return RankAce - high;
    // Counted back from the last class: every two ranks that come later make two classes.
    const int later_rank_pairs = high * (high - 1) / 2 + low;
    // For AKs, high 12 and low 11 give 66 + 11 = 77 later pairs, so 168 - 154 - 1 = 13, just after
    // the thirteen pairs; AKo gets 14.
    return kPocketClasses - 1 - 2 * later_rank_pairs - (suited ? 1 : 0);
  }

  int high = 0;
  int low = 0;
  bool suited = false;
};

struct PocketClass {
  std::array<CardSet, kMostPocketsInAClass> pockets{};
  std::size_t size = 0;
};

}  // namespace

constexpr std::array<CardSet, kPockets> TwoCardTable = [] {
  std::array<CardSet, kPockets> table{};
  auto* next = table.data();
  for (int first = NumberOfCards - 1; first > 0; --first) {
    for (int second = first - 1; second >= 0; --second) {
      *next++ = CardSet{1} << first | CardSet{1} << second;
    }
  }
  return table;
}();

// What the rows of Pocket169Table point into.
constexpr auto kClasses = [] {
  std::array<PocketClass, kPocketClasses> classes{};
  for (const CardSet mask : TwoCardTable) {
    PocketClass& row = classes[Pocket(mask).Class()];
    row.pockets[row.size++] = mask;
  }
  return classes;
}();

// The spans point into kClasses, which must therefore keep static storage; first() cuts off the
// slots that pairs and suited classes leave empty.
constexpr std::array<std::span<const CardSet>, kPocketClasses> Pocket169Table =
    Tabulate<std::span<const CardSet>, kPocketClasses>(
        [](int row) { return std::span(kClasses[row].pockets).first(kClasses[row].size); });

PocketHand169Enum PocketHand169Type(CardSet mask) {
  if (!IsPocket(mask)) return PocketHand169Enum::None;
  return static_cast<PocketHand169Enum>(Pocket(mask).Class());
}

bool IsSuited(CardSet mask) {
  // An empty mask counts as suited, since zero equals zero.
  return std::ranges::any_of(std::array{Clubs, Diamonds, Hearts, Spades}, [mask](int suit) {
    return BitCount(CardMask(mask, suit)) == BitCount(mask);
  });
}

int GapCount(CardSet mask) {
  if (!IsPocket(mask)) return -1;
  const Pocket pocket(mask);
  // Ace and five give 3 - 0 = 3, for the deuce, three and four between them.
  if (pocket.high == RankAce && pocket.low <= Rank5) return pocket.low - Rank2;
  return pocket.high - pocket.low - 1;
}

}  // namespace rivelane::HoldemHand
