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

// The aim is 0.02 for two players, whatever their suits, and 0.03 for six; nine are measured.
BENCHMARK_CAPTURE(OddsBeforeTheFlop, four_suits, CardTexts{"As Kh", "8d 7c"});
BENCHMARK_CAPTURE(OddsBeforeTheFlop, two_pairs, CardTexts{"As Ah", "Kd Kc"});
BENCHMARK_CAPTURE(OddsBeforeTheFlop, both_suited, CardTexts{"As Ks", "8h 7h"});
BENCHMARK_CAPTURE(OddsBeforeTheFlop, one_suited, CardTexts{"As Ks", "8h 7d"});
BENCHMARK_CAPTURE(OddsBeforeTheFlop, all_one_suit, CardTexts{"As Ks", "8s 7s"});
BENCHMARK_CAPTURE(OddsBeforeTheFlop, six_players,
                  CardTexts{"As Ks", "Qh Jh", "Td 9d", "8c 7c", "6s 5h", "4d 3c"});
BENCHMARK_CAPTURE(OddsBeforeTheFlop, nine_players,
                  CardTexts{"As Ks", "Qh Jh", "Td 9d", "8c 7c", "6s 5h", "4d 3c", "Ah Qd", "Kc Jc",
                            "2s 2h"});

void OddsByTypeOnABoard(benchmark::State& state, const char* pocket, const char* board) {
  OddsByType odds;
  MeasureRatio(
      state, [&] { HandPlayerOpponentOdds(pocket, board, odds.player, odds.opponent); },
      [&] { benchmark::DoNotOptimize(PlainOddsByType(ParseHand(pocket), ParseHand(board))); });
}

// The aim is 0.05 on the flop and on the turn; the river is measured.
BENCHMARK_CAPTURE(OddsByTypeOnABoard, flop_three_suits, "As Kd", "Qh 7c 2d");
BENCHMARK_CAPTURE(OddsByTypeOnABoard, flop_two_suits, "Ah Kh", "Qh 7h 2d");
BENCHMARK_CAPTURE(OddsByTypeOnABoard, flop_one_suit, "Ah Kd", "Qh 7h 2h");
BENCHMARK_CAPTURE(OddsByTypeOnABoard, turn_four_suits, "As Kd", "Qh 7c 2d 5s");
BENCHMARK_CAPTURE(OddsByTypeOnABoard, turn_three_of_a_suit, "Ah Kd", "Qh 7h 2h 5s");
BENCHMARK_CAPTURE(OddsByTypeOnABoard, river_two_suits, "As Kd", "Qh 7c 2d 5s 9h");
BENCHMARK_CAPTURE(OddsByTypeOnABoard, river_three_of_a_suit, "Ah Kd", "Qh 7h 2h 5s 9c");

}  // namespace
}  // namespace rivelane::HoldemHand
