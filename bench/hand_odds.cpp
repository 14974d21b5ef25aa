// The odds against plain enumeration with the same evaluator. A ratio of 0.05 is 20 times as fast.

#include "ratio.h"
#include "support/plain_odds.h"

namespace rivelane::HoldemHand {
namespace {

void OddsBeforeTheFlop(benchmark::State& state, const CardTexts& pockets) {
  MeasureRatio(
      state, [&] { benchmark::DoNotOptimize(GroupedHandOdds(pockets)); },
      [&] { benchmark::DoNotOptimize(PlainHandOdds(pockets)); });
}

// The aim is 0.05 for two players, whatever their suits, and 0.16 for six.
BENCHMARK_CAPTURE(OddsBeforeTheFlop, four_suits, CardTexts{"As Kh", "8d 7c"});
BENCHMARK_CAPTURE(OddsBeforeTheFlop, two_pairs, CardTexts{"As Ah", "Kd Kc"});
BENCHMARK_CAPTURE(OddsBeforeTheFlop, both_suited, CardTexts{"As Ks", "8h 7h"});
BENCHMARK_CAPTURE(OddsBeforeTheFlop, one_suited, CardTexts{"As Ks", "8h 7d"});
BENCHMARK_CAPTURE(OddsBeforeTheFlop, all_one_suit, CardTexts{"As Ks", "8s 7s"});
BENCHMARK_CAPTURE(OddsBeforeTheFlop, six_players,
                  CardTexts{"As Ks", "Qh Jh", "Td 9d", "8c 7c", "6s 5h", "4d 3c"});

void OddsByTypeOnTheFlop(benchmark::State& state, const char* pocket, const char* flop) {
  OddsByType odds;
  MeasureRatio(
      state, [&] { HandPlayerOpponentOdds(pocket, flop, odds.player, odds.opponent); },
      [&] { benchmark::DoNotOptimize(PlainOddsByType(ParseHand(pocket), ParseHand(flop))); });
}

// The aim is 0.4.
BENCHMARK_CAPTURE(OddsByTypeOnTheFlop, three_suits, "As Kd", "Qh 7c 2d");
BENCHMARK_CAPTURE(OddsByTypeOnTheFlop, two_suits, "Ah Kh", "Qh 7h 2d");
BENCHMARK_CAPTURE(OddsByTypeOnTheFlop, one_suit, "Ah Kd", "Qh 7h 2h");

}  // namespace
}  // namespace rivelane::HoldemHand
