/*
 * Tests the game socket from connecting to closing, and the sends that wait for an answer. Scripts
 * act through Ostrand.Socket, the loopback server echoes or misbehaves on command, and binary
 * messages come back through Net.OnBinary into the global list frames. Much depends on frames and
 * time: the socket's events take effect in a Step, and time limits run out through StepSeconds.
 * The current connection is shared state, so several tests check that an older attempt or
 * connection cannot disturb a newer one.
 */
#include "host/network/socket.h"

#include <future>

#include "engine/core/time.h"
#include "foundation/credentials/local_storage.h"
#include "host/network/network_test.h"
#include "net/web_socket.h"
#include "protocol/codec.h"
#include "protocol/messages.h"

namespace rivelane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kGame = "/ws/game";

// Gives each test an echoing game socket and the script globals Socket and frames. The list fills
// in order of arrival and is not cleared between connections unless a test does so.
class SocketTest : public NetworkTest {
 protected:
  // The server echoes, except that it closes when told "close", vanishes when told "cut", and
  // breaks the rules when told "huge" (a message over the limit) or "bad close" (a code that no
  // close may give).
  SocketTest() {
    server_.RouteSocket(kGame, {.on_binary = [](const Peer& peer, const std::string& message) {
                          if (message == "close") return peer.Close("table closed");
                          if (message == "cut") return peer.Cut();
                          // 17 << 20 bytes are 17 MiB.
                          if (message == "huge") return peer.SendBinary(std::string(17 << 20, 'x'));
                          if (message == "bad close") return peer.SendRaw("\x88\x02\x03\xe7");
                          peer.SendBinary(message);
                        }});
    // Net must be complete before OnLuaInitialized, which binds its handlers. A test that replaces
    // Net.OnBinary later has to call it again.
    Run(R"(
      Socket, frames = Ostrand.Socket, {}
      Net = {OnBinary = function(data) frames[#frames + 1] = tostring(data) end}
      Ostrand.App.OnLuaInitialized()
    )");
  }

  void Open() { Await("coroutine.yield(Socket.Open(ws)) expect(Socket.IsOpen(), true)"); }

  // Waits for the frame with this number, counted from 1 since the test began, and reads the echo
  // back as the request that was sent.
  Protobuf::ClientReq EchoedRequest(int number) {
    EXPECT_TRUE(StepUntil(fmt::format("frames[{}]", number)));
    const auto frame = Run(fmt::format("return frames[{}]", number)).As<std::string>();
    return Protobuf::Parse<Protobuf::ClientReq>(AsBytes(frame));
  }
};

TEST_F(SocketTest, SendsBytesAndRequestsAsTheyAre) {
  Open();
  EXPECT_EQ(server_.Requests().at(0).target, "/ws/game?protocol=protobuf");
  // A string goes out byte for byte, zero and 255 included. A table is encoded as a message with
  // nothing put before or after it.
  Run(R"(
    expect(Socket.GetSocket().Url, ws .. "ws/game?protocol=protobuf")
    Socket.SendFromLua("\0\255raw")
    Socket.Send({Header = {GameId = 7}})
  )");
  ASSERT_TRUE(StepUntil("#frames == 2"));
  Run(R"(expect(frames, {"\0\255raw", "\x0a\x02\x08\x07"}))");
}

TEST_F(SocketTest, RefusesToSendWithoutAConnectionAndDropsWhileConnecting) {
  // Without a socket both ways of sending raise an error, and Close still returns true. During
  // connecting they differ: SendFromLua drops its data silently, while Send raises as before.
  Run(R"(
    expect_error("socket disconnected", Socket.Send, {})
    expect_error("socket disconnected", Socket.SendFromLua, "x")
    expect(Socket.Close(), true)
    expect(Socket.GetSocket(), nil)
    assert(Socket.TTL() > 0)

    Ostrand.App.StartCoroutine(Socket.Open(")" +
      server_.SocketUrl() + R"("))
    Socket.SendFromLua("early")
    expect_error("socket disconnected", Socket.Send, {})
  )");
  ASSERT_TRUE(StepUntil("Socket.IsOpen()"));
  Run("Socket.SendFromLua('in time')");
  ASSERT_TRUE(StepUntil("frames[1]"));
  // "early" was dropped and not queued, so it does not turn up once the socket is open.
  Run("expect(frames, {'in time'})");
}

TEST_F(SocketTest, WhatTheServerSendsAtOnceArrivesWholeInTheNextFrame) {
  std::promise<void> closed;
  server_.RouteSocket(kGame, {.on_open =
                                  [](const Peer& peer) {
                                    // Only binary messages reach the scripts. This one would
                                    // otherwise spoil the count and the numbering below.
                                    peer.SendText("ignored");
                                    for (int i = 1; i <= 10'000; ++i) {
                                      peer.SendBinary(std::to_string(i), i % 2 ? 2 : SIZE_MAX);
                                    }
                                    peer.Close("that is all");
                                  },
                              .on_end = [&](const Peer&) { closed.set_value(); }});

  Start("coroutine.yield(Socket.Connect(ws, 'ws/game'))");
  // The client has answered the close, so it has read all that came before.
  closed.get_future().wait();
  // This one step must deliver all 10,000 messages, in order.
  Step();
  Run(R"(
    expect(#frames, 10000)
    for i, frame in ipairs(frames) do expect(frame, tostring(i)) end
  )");
  // The close is handled after the messages that came before it, and its reason ends up in the
  // log.
  ASSERT_TRUE(StepUntil("done and not Socket.GetSocket()"));
  EXPECT_THAT(TakeLogged(LogType::Log), Contains(HasSubstr("OnClosed : that is all")));
}

TEST_F(SocketTest, NoticesACloseAndAFailureEachWithALineThatSaysWhy) {
  Open();
  // The two spellings name the same state: it is set through one and read through the other. The
  // close below must clear it.
  Run("Ostrand.Login.IsSocketLogind = true expect(Ostrand.Login.IsSocketLogin, true)");
  Run("Socket.SendFromLua('close')");
  ASSERT_TRUE(StepUntil("not Socket.GetSocket()"));
  EXPECT_THAT(TakeLogged(LogType::Log), Mention("OnClosed : table closed"));
  Run("expect(Ostrand.Login.IsSocketLogin, false)");

  const struct {
    const char* told;
    const char* why;
  } kFailures[] = {
      {"cut", "OnError : End of file"},
      {"huge", "OnError : The WebSocket message exceeded the locally configured limit"},
      {"bad close", "OnError : The WebSocket close frame reason code was invalid"}};
  // A failure is logged as an error and leaves no ordinary line, unlike the clean close above.
  // Each round opens anew, so a failure must not prevent the next connection.
  for (const auto& [told, why] : kFailures) {
    SCOPED_TRACE(told);
    Open();
    Run(fmt::format("expect(Ostrand.Login.IsSocketLogin, false) Socket.SendFromLua('{}')", told));
    ASSERT_TRUE(StepUntil("not Socket.GetSocket()"));
    EXPECT_THAT(TakeLogged(LogType::Log), IsEmpty());
    EXPECT_THAT(TakeLogged(LogType::Error), Mention(why));
  }
}

TEST_F(SocketTest, TheEndOfAReplacedConnectionLeavesTheNewOneAlone) {
  Open();
  // Held weakly, so that the test does not keep the connection alive and can see when it is gone.
  const std::weak_ptr<WebSocket> first = Socket::GetSocket();
  Run("Socket.SendFromLua('stale')");
  Open();
  ASSERT_TRUE(StepUntil([&] { return first.expired(); }));

  // Neither the echo of "stale" nor the end of the first connection may reach the scripts or the
  // log.
  Run("expect(Socket.IsOpen(), true) expect(frames, {})");
  EXPECT_THAT(TakeLogged(LogType::Log), IsEmpty());
}

TEST_F(SocketTest, AnAttemptThatOpenedIsNotMadeAgain) {
  std::promise<void> closed;
  server_.RouteSocket(kGame, {.on_open =
                                  [](const Peer& peer) {
                                    peer.SendBinary("maintenance");
                                    peer.Close("come back later");
                                  },
                              .on_end = [&](const Peer&) { closed.set_value(); }});
  Start("coroutine.yield(Socket.Open(ws))");
  // So that the open, the notice and the close all arrive in one frame.
  closed.get_future().wait();
  ASSERT_TRUE(StepUntil("done"));
  // Further frames, in which a mistaken second attempt would show up as another request.
  Step(3);
  Run("expect(frames, {'maintenance'})");
  EXPECT_THAT(server_.Requests(), testing::SizeIs(1));
  EXPECT_THAT(TakeLogged(LogType::Error), IsEmpty());
}

// As from a retry button pressed twice.
TEST_F(SocketTest, EachAttemptGivesUpOnlyItsOwnConnection) {
  server_.Hold("/first/ws/game");
  server_.Hold("/second/ws/game");
  Start("coroutine.yield(Socket.Connect(ws .. 'first/', 'ws/game'))");
  // Each attempt has a minute. The first starts at 0 and the second at 30, so at 61 the first has
  // given up and the second, now 31 seconds old, must still hold the socket. At 91 its own minute
  // is over as well.
  StepSeconds(30);
  Run(R"(
    Ostrand.App.StartCoroutine(function()
      coroutine.yield(Socket.Connect(ws .. 'second/', 'ws/game')) second = true
    end)
  )");
  StepSeconds(31);
  Run("expect(done, true) expect(second, nil)");
  EXPECT_THAT(Socket::GetSocket()->Address().ToString(), HasSubstr("/second/"));
  StepSeconds(30);
  Run("expect(second, true) expect(Socket.GetSocket(), nil)");

  // A second Open takes over from the first, which then stops trying.
  Run("first = Ostrand.App.StartCoroutine(Socket.Open(ws))");
  Await("coroutine.yield(Socket.Open(ws)) expect(Socket.IsOpen(), true)");
  const std::weak_ptr<WebSocket> second = Socket::GetSocket();
  // Gives the first routine a few frames to interfere. The socket must still be the very object
  // that the second Open made.
  Step(3);
  Run("expect(first.isRunning, false) expect(Socket.IsOpen(), true)");
  EXPECT_EQ(Socket::GetSocket(), second.lock());
}

// A newer call that cannot even begin still ends the older one, which must not go back to its own
// server once that would answer.
TEST_F(SocketTest, ANewerAttemptThatFailsAtOnceStillStopsTheOlderOne) {
  // None of these can reach a server: the addresses do not parse, and the last path contains a
  // zero byte.
  const char* const newer_calls[] = {
      "Socket.Open('')",
      "Socket.Open('not a url')",
      "Socket.OpenWithHostId('not a url', 7)",
      "Socket.Connect(ws, 'ws/\\0game')",
  };
  for (const char* newer : newer_calls) {
    server_.ForgetRequests();
    server_.Hold(kGame);
    Start("coroutine.yield(Socket.Open(ws))");
    ASSERT_TRUE(StepUntilRequests(1));
    // The older attempt was held without an answer. From here on the server would accept, so a
    // retry would succeed and be counted as a second request.
    server_.RouteSocket(kGame, {});

    Run(fmt::format("newer = Ostrand.App.StartCoroutine({})", newer));
    ASSERT_TRUE(StepUntil("done and not newer.isRunning")) << newer;
    Step(3);
    Run("expect(Socket.GetSocket(), nil)");
    EXPECT_EQ(server_.Requests().size(), 1U) << newer;
    EXPECT_THAT(TakeLogged(LogType::Error), Each(HasSubstr("Connected FAILED! ex::not an address")))
        << newer;
  }
}

// As when the player leaves the table or logs out while the socket connects: the routine ends
// there, and nothing connects behind the player's back once the server would answer.
TEST_F(SocketTest, ACloseWhileConnectingEndsTheAttemptsForGood) {
  for (const char* call : {"Socket.Open(ws)", "Socket.Connect(ws, 'ws/game')"}) {
    server_.ForgetRequests();
    server_.Hold(kGame);
    Run("frames = {}");
    Start(fmt::format("coroutine.yield({})", call));
    ASSERT_TRUE(StepUntilRequests(1)) << call;
    // A connection made in spite of the close would put "welcome" into frames.
    server_.RouteSocket(kGame, {.on_open = [](const Peer& peer) { peer.SendBinary("welcome"); }});

    Run("expect(Socket.Close(), true)");
    ASSERT_TRUE(StepUntil("done")) << call;
    // Three seconds in which a further attempt would have to show itself.
    StepSeconds(3);
    Run("expect(Socket.IsOpen(), false) expect(Socket.GetSocket(), nil) expect(frames, {})");
    EXPECT_EQ(server_.Requests().size(), 1U) << call;
    EXPECT_THAT(TakeLogged(LogType::Log), Mention("Socket Close")) << call;
  }
  // The close ends the attempts under way and does not bar later ones.
  Open();
}

TEST_F(SocketTest, TriesFiveTimesAndThenWorksAgain) {
  // Four useless targets: the address of a temporary server, a path without a socket, an HTTP
  // address, and text that is no address. Each must give exactly five lines, so the count starts
  // afresh with every Open.
  for (const std::string& url : {LoopbackServer().SocketUrl(), server_.SocketUrl("/missing/"),
                                 server_.Url(), std::string("no address")}) {
    SetGlobal("url", url);
    Await("coroutine.yield(Socket.Open(url)) expect(Socket.GetSocket(), nil)");
    EXPECT_THAT(TakeLogged(LogType::Error),
                AllOf(testing::SizeIs(5), Each(HasSubstr("Connected FAILED! ex::"))))
        << url;
  }
  Open();
}

TEST_F(SocketTest, GivesASilentServerAMinuteOfGameTime) {
  server_.Hold(kGame);
  Start("coroutine.yield(Socket.Connect(ws, 'ws/game'))");
  // The limit follows game time. With the scale at 0, these 61 seconds count for nothing. At scale
  // 2, 29.9 seconds make 59.8, just short of the minute, and 0.2 more make 60.2.
  Time::SetTimeScale(0);
  StepSeconds(61);
  Time::SetTimeScale(2);
  StepSeconds(29.9);
  Run("expect(done, false)");
  StepSeconds(0.2);
  Run("expect(done, true) expect(Socket.GetSocket(), nil)");
}

TEST_F(SocketTest, AnAwaitedSendGivesItsSlotBackHoweverItEnds) {
  const auto send = [this] {
    Run("sending = Ostrand.App.StartCoroutine(Socket.SendAsync({Header = {}}))");
  };
  // Sent before there is a connection, so it fails as disconnected. The request without a header
  // fails inside its routine as well, while the nil argument raises at the call itself.
  send();
  Open();
  Run("Ostrand.App.StartCoroutine(Socket.SendAsync({}))");
  Run(R"(expect_error("Ostrand.Socket.SendAsync: argument 1 is nil, expected a ClientReq",
                      Socket.SendAsync, nil))");
  EXPECT_THAT(TakeLogged(LogType::Exception), Mention("socket disconnected", "no header"));

  send();
  // The first request that really goes out has number 128, so the failed ones before it used up
  // none. The next one gets 129 although 128 has timed out by then: numbers are not handed out
  // again at once.
  EXPECT_EQ(EchoedRequest(1).header().taskid(), 128);
  // The limit is 8 seconds: nothing at 7.9, an error at 8.1. The echo has arrived by then, but a
  // request coming back is no answer.
  StepSeconds(7.9);
  EXPECT_THAT(TakeLogged(LogType::Exception), IsEmpty());
  StepSeconds(0.2);
  EXPECT_THAT(TakeLogged(LogType::Exception), Mention("TimeoutError"));

  send();
  EXPECT_EQ(EchoedRequest(2).header().taskid(), 129);
  // Marks the task as answered by hand, since the echoing server never sends a real answer. The
  // routine then ends without an error.
  Socket::WaitTasks().at(129)->IsCompleted = true;
  Step(2);
  Run("expect(sending.isRunning, false)");

  send();
  Step();
  // A routine stopped from outside never reaches its own end, yet its entry must go too. The empty
  // WaitTasks at the bottom covers this case along with the others.
  Run("expect(sending.isRunning, true) Ostrand.App.StopCoroutine(sending)");
  send();
  Socket::Close();
  Step();
  EXPECT_THAT(TakeLogged(LogType::Exception), Mention("socket disconnected"));
  EXPECT_THAT(Socket::WaitTasks(), IsEmpty());
}

// The script that waits on the routine gets these errors as they stand.
TEST_F(SocketTest, AnAwaitedSendToASilentServerEndsInATimeOutOrADisconnection) {
  server_.RouteSocket("/silent/ws/game", {});
  Await("coroutine.yield(Socket.Open(ws .. 'silent/'))");
  const auto send = [] {
    auto req = MakeShared<Protobuf::ClientReq>();
    // Creates an empty header, as a request without one is refused.
    req->mutable_header();
    return App::StartCoroutine(Socket::SendAsync(req));
  };

  const auto waiting = send();
  StepSeconds(7.9);
  EXPECT_THAT(TakeLogged(LogType::Exception), IsEmpty());
  StepSeconds(0.2);
  EXPECT_THAT(TakeLogged(LogType::Exception),
              Mention("TimeoutError: task 128 got no answer in 8 seconds"));

  send();
  Step();
  Socket::Close();
  Step();
  EXPECT_THAT(TakeLogged(LogType::Exception), Mention("socket disconnected"));

  // Also when a new connection has taken the old one's place.
  Await("coroutine.yield(Socket.Open(ws .. 'silent/'))");
  send();
  Step();
  // Opening again replaces the connection while the request waits. No answer can come any more, so
  // the wait ends at once and not after 8 seconds.
  Await("coroutine.yield(Socket.Open(ws .. 'silent/'))");
  EXPECT_THAT(TakeLogged(LogType::Exception), Mention("socket disconnected"));
  EXPECT_THAT(Socket::WaitTasks(), IsEmpty());
}

TEST_F(SocketTest, AScriptThatAwaitsASendMeetsItsFailureAtItsYield) {
  server_.RouteSocket("/silent/ws/game", {});
  Await("coroutine.yield(Socket.Open(ws .. 'silent/'))");
  // pcall surrounds the yield, so a failure of the send is raised there and arrives as text. The
  // second send starts only after the first has timed out, and it is the one that the close ends.
  Start(R"(
    local function send() return {pcall(coroutine.yield, Socket.SendAsync({Header = {}}))} end
    timed_out = send()
    cut = send()
  )");
  StepSeconds(7.9);
  Run("expect(timed_out, nil)");
  StepSeconds(0.2);
  Run("expect(timed_out, {false, 'TimeoutError: task 128 got no answer in 8 seconds'})");

  Run("Socket.Close()");
  ASSERT_TRUE(StepUntil("done"));
  Run("expect(cut, {false, 'Error: socket disconnected'})");
  // The script has dealt with both failures, so neither is logged as an exception.
  EXPECT_THAT(TakeLogged(LogType::Exception), IsEmpty());
  EXPECT_THAT(Socket::WaitTasks(), IsEmpty());
}

TEST_F(SocketTest, AScriptThatClosesInItsHandlerHearsNoMore) {
  Open();
  const std::weak_ptr<WebSocket> connection = Socket::GetSocket();
  // Up to 100 echoes may be on their way when the handler closes the socket on the first one. The
  // others must be dropped, even those already received.
  Run(R"(
    function Net.OnBinary(data) frames[#frames + 1] = tostring(data) Socket.Close() end
    Ostrand.App.OnLuaInitialized()
    for i = 1, 100 do Socket.SendFromLua(tostring(i)) end
  )");
  ASSERT_TRUE(StepUntil([&] { return connection.expired(); }));
  Run("expect(frames, {'1'})");
}

TEST_F(SocketTest, LargeFramesThatTheScriptsDropDoNotPileUp) {
  // The values are weak, so the table counts the frames that the collector has not yet freed. A
  // new table as the key keeps entries from overwriting one another.
  Run(R"(
    alive = setmetatable({}, {__mode = "v"})
    function Net.OnBinary(data) alive[{}] = data end
    Ostrand.App.OnLuaInitialized()
    collectgarbage()
  )");
  // 50 frames of 1 MiB each, with no collection asked for afterwards. Fewer than 10 may remain, so
  // the collector has to keep pace by itself, which it does only if it feels the weight of the
  // frames.
  for (int i = 0; i < 50; ++i) App::OnBinary(Bytes(1 << 20));
  EXPECT_LT(Run("return tablelength(alive)").As<int>(), 10);
}

TEST_F(SocketTest, LoginFindsARoomsHostAndKeepsTheKeys) {
  // The host id is the byte above the low 48 bits, whatever the top byte holds. In the address,
  // "-lb" gives way to the id with at least two digits, so 3 becomes "03" and 123 stays. Port 3001
  // is added when there is none and not doubled when it is there.
  Run(R"(
    local Login = Ostrand.Login
    expect(Login.GetHostID(0xFF05FFFFFFFFFFFF), 5)
    expect(Login.GetHostID(0xFF00000000000000), 0)
    expect(Login.GetHostURL("wss://game-lb.example.com/", 3), "wss://game03.example.com:3001/")
    expect(Login.GetHostURL("wss://game-lb.example.com:3001/", 123), "wss://game123.example.com:3001/")
    expect(Login.ErrorType.Socket, 11)
    Login.SaveKeys("ann", "secret")
  )");
  EXPECT_EQ(LocalStorage::GetValue("szID"), "ann");
  EXPECT_EQ(LocalStorage::GetValue("szPWD"), "secret");
  Run("Ostrand.Login.DeleteKeys()");
  // A deleted key reads as EMPTY_VALUE, the same as having no value.
  EXPECT_EQ(LocalStorage::GetValue("szPWD"), LocalStorage::EMPTY_VALUE);

  // The loopback server has a single host, so here the name to be replaced stands in the path:
  // "game-lb" with id 7 becomes "game07".
  server_.RouteSocket("/game07/ws/game", {});
  Await("coroutine.yield(Socket.OpenWithHostId(ws .. 'game-lb/', 7)) assert(Socket.IsOpen())");
}

}  // namespace
}  // namespace rivelane
