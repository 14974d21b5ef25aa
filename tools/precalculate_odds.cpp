// Prints src/hand/evaluator/precalculated_odds.cpp. It takes some twenty seconds of processor time.
//
//   precalculate_odds [THREADS] > precalculated_odds.cpp

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <span>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "base/strings.h"
#include "hand/evaluator/odds.h"
#include "hand/evaluator/pockets.h"

namespace rivelane::HoldemHand {
namespace {

constexpr std::string_view kOpening = R"(// Written by tools/precalculate_odds.cpp. Do not edit.

#include "hand/evaluator/precalculated_odds.h"

namespace rivelane::HoldemHand {

// clang-format off
)";

constexpr std::string_view kClosing = R"(// clang-format on

}  // namespace rivelane::HoldemHand
)";

constexpr int kNumbersOnFirstLine = 5;

std::vector<OddsByType> CountAllClasses(unsigned threads) {
  std::vector<OddsByType> rows(kPocketClasses);
  std::atomic<int> next = 0;
  std::vector<std::thread> workers;
  while (workers.size() < threads) {
    workers.emplace_back([&] {
      for (int row = 0; (row = next++) < kPocketClasses;) {
        rows[row] = CountOddsByType(Pocket169Table[row].front(), 0);
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  return rows;
}

// "AA", "AKs" or "AKo".
std::string ClassName(CardSet pocket) {
  const CardTexts cards = MaskToTexts(pocket);
  const auto [low, high] =
      std::minmax({CardRank(ParseCard(cards[0])), CardRank(ParseCard(cards[1]))});
  std::string name{rankchar[high], rankchar[low]};
  if (high != low) name += IsSuited(pocket) ? 's' : 'o';
  return name;
}

void PrintTable(std::string_view name, std::span<const OddsByType> rows,
                std::array<double, kValueTypes> OddsByType::*side) {
  fmt::print("constexpr PrecalculatedOdds {} = {{{{\n", name);
  for (int row = 0; row < kPocketClasses; ++row) {
    const std::span<const double> shares = rows[row].*side;
    fmt::print("    {{{:.12f},  // {}\n     {:.12f}}},\n",
               fmt::join(shares.first(kNumbersOnFirstLine), ", "),
               ClassName(Pocket169Table[row].front()),
               fmt::join(shares.subspan(kNumbersOnFirstLine), ", "));
  }
  fmt::print("}}}};\n");
}

void PrintFile(std::span<const OddsByType> rows) {
  fmt::print("{}", kOpening);
  PrintTable("PreCalcPlayerOdds", rows, &OddsByType::player);
  fmt::print("\n");
  PrintTable("PreCalcOppOdds", rows, &OddsByType::opponent);
  fmt::print("{}", kClosing);
}

}  // namespace
}  // namespace rivelane::HoldemHand

int main(int argc, char** argv) {
  using namespace rivelane;
  const unsigned threads = argc > 1 ? ParseNumber<unsigned>(argv[1]).value_or(0) : 1;
  if (argc > 2 || threads == 0) {
    fmt::print(stderr, "usage: precalculate_odds [THREADS]\n");
    return 2;
  }
  HoldemHand::PrintFile(HoldemHand::CountAllClasses(threads));
  return std::fflush(stdout) == 0 ? 0 : 1;
}
