#include "net/connection_race.h"

#include <optional>

#include <boost/asio/io_context.hpp>
#include <gmock/gmock.h>

#include "support/loopback_server.h"

namespace rivelane {
namespace {

namespace asio = boost::asio;
using namespace std::literals;
using Endpoint = asio::ip::tcp::endpoint;

// An address on loopback that takes no more connections and never says so, as a route to nowhere
// would: its queue of one is full, and the kernel drops every further knock unanswered.
class Blackhole {
 public:
  explicit Blackhole(asio::io_context& context) : listener_(context), filler_(context) {
    listener_.open(asio::ip::tcp::v4());
    listener_.bind({asio::ip::make_address("127.0.0.1"), 0});
    listener_.listen(0);
    filler_.connect(Address());
  }

  Endpoint Address() const { return listener_.local_endpoint(); }

 private:
  asio::ip::tcp::acceptor listener_;
  asio::ip::tcp::socket filler_;
};

// A port that refuses at once: it was free a moment ago.
Endpoint Refusing() { return {asio::ip::make_address("127.0.0.1"), LoopbackServer().Port()}; }

struct Outcome {
  Transport::ErrorCode error;
  std::optional<Endpoint> peer;
  std::chrono::steady_clock::duration took{};
  // Whether the race has let go of its callback, which may hold whoever holds the race.
  bool let_go = false;
};

Outcome Race(asio::io_context& context, ConnectionRace::Endpoints endpoints,
             std::chrono::milliseconds head_start) {
  std::optional<Outcome> outcome;
  const auto start = std::chrono::steady_clock::now();
  const auto token = std::make_shared<int>();
  const auto race = ConnectionRace::Start(
      context.get_executor(), std::move(endpoints),
      [&, token](Transport::ErrorCode error, Transport::Socket socket) {
        outcome = {error, std::nullopt, std::chrono::steady_clock::now() - start};
        if (!error) outcome->peer = socket.remote_endpoint();
      },
      head_start);
  // A blackholed connect alone would run for minutes.
  context.restart();
  while (!outcome && context.run_one_for(10s) != 0) {
  }
  if (!outcome) return {asio::error::timed_out};
  outcome->let_go = token.use_count() == 1;
  return *outcome;
}

TEST(ConnectionRace, TheFirstAddressToAnswerWinsWhateverHoldsUpTheOthers) {
  asio::io_context context;
  const LoopbackServer server;
  const Endpoint reachable(asio::ip::make_address("127.0.0.1"), server.Port());
  const Blackhole blackhole(context), another_blackhole(context);

  // Past an address that never answers, after its head start.
  const Outcome past_silence =
      Race(context, {blackhole.Address(), another_blackhole.Address(), reachable}, 50ms);
  ASSERT_FALSE(past_silence.error) << past_silence.error.message();
  EXPECT_EQ(past_silence.peer, reachable);
  EXPECT_LT(past_silence.took, 100ms + 1s);
  EXPECT_TRUE(past_silence.let_go);

  // Past one that refuses, at once: a head start this long would never run out.
  const Outcome past_refusal = Race(context, {Refusing(), reachable}, 1h);
  ASSERT_FALSE(past_refusal.error) << past_refusal.error.message();
  EXPECT_EQ(past_refusal.peer, reachable);

  // The same with the default, as the WebSocket uses it.
  EXPECT_EQ(Race(context, {blackhole.Address(), reachable}, kConnectHeadStart).peer, reachable);
}

TEST(ConnectionRace, FailsWithTheLastErrorOnlyOnceEveryAddressHasFailed) {
  asio::io_context context;
  const Outcome refused = Race(context, {Refusing(), Refusing()}, 1h);
  EXPECT_EQ(refused.error, asio::error::connection_refused);
  EXPECT_TRUE(refused.let_go);
  EXPECT_EQ(Race(context, {}, 1h).error, asio::error::host_not_found);
}

TEST(ConnectionRace, ACancelledRaceAnswersNeverAndLeavesNothingRunning) {
  asio::io_context context;
  const Blackhole blackhole(context), another_blackhole(context);
  bool answered = false;
  const auto token = std::make_shared<int>();
  const auto race = ConnectionRace::Start(
      context.get_executor(), {blackhole.Address(), another_blackhole.Address()},
      [&, token](Transport::ErrorCode, Transport::Socket) { answered = true; }, 50ms);
  context.run_for(200ms);
  race->Cancel();
  EXPECT_EQ(token.use_count(), 1);
  // Returns once no connect and no head start is left to wait for.
  context.restart();
  context.run_for(10s);
  EXPECT_TRUE(context.stopped());
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace rivelane
