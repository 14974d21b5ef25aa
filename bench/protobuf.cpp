// What it costs the scripts to decode the largest frame of a hand, against the library's own parse.

#include "protocol/codec.h"
#include "protocol/messages.h"
#include "ratio.h"
#include "script/interpreter.h"

namespace rivelane {
namespace {

constexpr int kSeats = 9;
constexpr int kFramesPerRound = 500;

// Every seat reaches the showdown, and there are two side pots.
Bytes FullTableShowdown() {
  Protobuf::EndRoundNoti end;
  end.set_roomid(std::uint64_t{3} << 48 | 7);
  end.set_myearningpoint(12);
  end.set_mytotalpoint(3'400);
  for (const char* card : {"Qh", "7c", "2d", "Ts", "9h"}) end.add_commcards(card);
  for (int seat = 1; seat <= kSeats; ++seat) {
    for (const char* card : {"As", "Kd"}) (*end.mutable_seatholecards())[seat].add_card(card);
    (*end.mutable_seatmoney())[seat] = seat * 1'250'000;
    (*end.mutable_seatearning())[seat] = (seat - 5) * 40'000;
    (*end.mutable_seatmoneyexclpot())[seat] = seat * 1'000'000;
  }
  for (int number = 1; number <= 3; ++number) {
    Protobuf::ResultPot& pot = *end.add_resultpots();
    pot.set_potno(number);
    (*pot.mutable_seatresult())[number] = 360'000;
    (*pot.mutable_seatfee())[number] = 18'000;
  }
  return Protobuf::Encode(end);
}

// The aim is 6, with the collection of the tables included.
void DecodeIntoTables(benchmark::State& state) {
  const std::string frame(AsText(FullTableShowdown()));
  script::Interpreter interpreter(
      {.error = [&](const std::string& error) { state.SkipWithError(error.c_str()); }});
  const Value decode = interpreter.Run(R"lua(
    local protobuf = require "protobuf"
    return function(frame, times)
      for _ = 1, times do protobuf.decode("EndRoundNoti", frame) end
    end)lua",
                                       "bench");

  MeasureRatio(
      state, [&] { decode.Call(frame, kFramesPerRound); },
      [&] {
        for (int i = 0; i < kFramesPerRound; ++i) {
          Protobuf::EndRoundNoti end;
          benchmark::DoNotOptimize(end.ParseFromString(frame));
        }
      });
}

BENCHMARK(DecodeIntoTables);

}  // namespace
}  // namespace rivelane
