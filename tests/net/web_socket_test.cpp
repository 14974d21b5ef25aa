/*
 * Runs WebSocket connections against loopback servers and checks which events they raise and in
 * what order, through long streams, pauses, closing, broken input and TLS. Client records the
 * events of a connection as strings, and EventsToTheEnd pumps the main thread until the connection
 * has closed or failed. The backlog test uses WebSocketLink directly, because it must decide
 * itself when a message is acknowledged. One test ends a whole process while its connections still
 * wait.
 */
#include "net/web_socket.h"

#include <atomic>

#include <gmock/gmock.h>

#include "base/shared.h"
#include "base/strings.h"
#include "net/http_request.h"
#include "support/emulator.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/temp_folder.h"

namespace rivelane {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Peer = LoopbackServer::Peer;

// Opens a connection and writes down what it raises.
struct Client {
  // The handlers are added before Open, so no event can be missed. They hold this, so a Client
  // must stay where it was built.
  explicit Client(const std::string& url) : socket(MakeShared<WebSocket>(Uri(url))) {
    socket->opened.Add([this] { events.emplace_back("opened"); });
    socket->text_received.Add(
        [this](const std::string& text) { events.push_back("text " + text); });
    // Binary messages are written down bare and text with a prefix, so the two kinds cannot be
    // mistaken for each other in the tests.
    socket->binary_received.Add([this](const Bytes& data) { events.emplace_back(AsText(data)); });
    socket->closed.Add([this](int code, const std::string& reason) {
      events.push_back(fmt::format("closed {} {}", code, reason));
      ended = true;
    });
    socket->failed.Add([this](const std::string& failure) {
      events.push_back("failed: " + failure);
      ended = true;
    });
    socket->Open();
  }

  // Returns a copy, so it can be called on a temporary Client.
  std::vector<std::string> EventsToTheEnd() {
    PumpUntil([this] { return ended; });
    return events;
  }

  Shared<WebSocket> socket;
  std::vector<std::string> events;
  bool ended = false;
};

// Codes from 4000 up are left to applications, so this one cannot be mistaken for a code that the
// protocol itself gives.
void SayBye(const Peer& peer) { peer.Close("bye", 4000); }

TEST(WebSocket, TenThousandMessagesArriveWholeAndInOrderAlsoInFragments) {
  const TempFolder folder;
  const Certificate certificate;
  certificate.Trust(folder.Path() / "ca.pem");
  std::vector<std::string> messages = {"", std::string(300'000, '\xff')};
  while (messages.size() < 10'000) messages.push_back(fmt::format("message {}", messages.size()));

  for (const auto& tls : {std::optional<Certificate>(), std::optional(certificate)}) {
    LoopbackServer server(tls);
    server.RouteSocket("/", {.on_open = [&](const Peer& peer) {
                         for (std::size_t i = 0; i < messages.size(); ++i) {
                           // Messages 1, 11, 21 and so on are given a third of their own size:
                           // 100000 for the large one, 3 for "message 11". The other messages are
                           // shorter than 99 bytes, "message 9999" having 12.
                           peer.SendBinary(messages[i], i % 10 == 1 ? messages[i].size() / 3 : 99);
                         }
                         peer.SendText("hello");
                         SayBye(peer);
                       }});

    std::vector<std::string> expected = {"opened", "text hello", "closed 4000 bye"};
    expected.insert(expected.begin() + 1, messages.begin(), messages.end());
    // Compared inside EXPECT_TRUE, so that a failure does not print ten thousand messages.
    EXPECT_TRUE(Client(server.SocketUrl()).EventsToTheEnd() == expected);
  }
}

TEST(WebSocket, GoesOnReadingAfterABacklogHasPausedIt) {
  const std::string message(12 << 20, 'x');
  std::atomic<bool> gone = false;
  LoopbackServer server;
  server.RouteSocket("/", {.on_open = [&](const Peer& peer) {
                       for (int i = 0; i < 4; ++i) peer.SendBinary(message);
                       SayBye(peer);
                     }});

  std::atomic<int> received = 0;
  // Counts messages without acknowledging them, which is what makes the backlog grow.
  const auto link = WebSocketLink::Open(Uri(server.SocketUrl()), [&](WebSocketLink::Event event) {
    if (event.kind == WebSocketLink::Event::Kind::Binary) ++received;
    if (event.kind == WebSocketLink::Event::Kind::Closed) gone = true;
  });
  // Three messages of 12 MiB, 36 MiB in all, are enough for reading to pause; the fourth must stay
  // out until some are acknowledged.
  PumpUntil([&] { return received >= 3; });
  // A whole other connection comes and goes on the same thread while this one rests.
  LoopbackServer other;
  other.RouteSocket("/", {.on_open = [&](const Peer& peer) {
                      peer.SendBinary(message);
                      SayBye(peer);
                    }});
  Client(other.SocketUrl()).EventsToTheEnd();
  EXPECT_EQ(received, 3);

  // Gives back the three messages received. Reading goes on, and the fourth message and the close
  // come through.
  for (int i = 0; i < 3; ++i) link->Acknowledge(message.size());
  PumpUntil([&] { return gone.load(); });
  EXPECT_EQ(received, 4);
}

TEST(WebSocket, SendsWhatWasQueuedBeforeItClosesAndNothingElse) {
  const std::string large(1 << 20, 'x');
  std::vector<std::string> received;
  std::atomic<int> ended = 0;
  LoopbackServer server;
  server.RouteSocket("/", {.on_binary = [&](const Peer&, auto& data) { received.push_back(data); },
                           .on_end = [&](const Peer&) { ++ended; }});

  Client client(server.SocketUrl());
  // Sent before the connection is open, this is dropped and not kept for later, as the comparison
  // with what the server received shows.
  client.socket->Send(ToBytes("too early"));
  PumpUntil([&] { return client.socket->IsOpen(); });
  client.socket->Send(ToBytes(large));
  client.socket->Send(ToBytes("last"));
  client.socket->Close();
  client.socket->Send(ToBytes("too late"));

  // The space at the end is from the format: the reason after the code is empty.
  EXPECT_THAT(client.EventsToTheEnd(), ElementsAre("opened", "closed 1000 "));
  PumpUntil([&] { return ended == 1; });
  EXPECT_TRUE((received == std::vector{large, "last"s}));

  Client dropped(server.SocketUrl());
  PumpUntil([&] { return dropped.socket->IsOpen(); });
  // Letting go of the socket ends the connection, as the server's second on_end shows, but raises
  // no closed event.
  dropped.socket.reset();
  PumpUntil([&] { return ended == 2; });
  EXPECT_THAT(dropped.events, ElementsAre("opened"));
}

TEST(WebSocket, FailsOnABrokenHandshakeAndCanGiveUpOnASilentOne) {
  LoopbackServer server;
  server.Hold("/garbage", [](const Peer& peer, auto&) { peer.SendRaw("\x01\x02 what?\r\n\r\n"); });
  server.Hold("/cut", [](const Peer& peer, auto&) { peer.Cut(); });
  server.Hold("/silent");
  server.RouteSocket("/", {});

  Client waiting(server.SocketUrl("/silent"));
  PumpUntil([&] { return !server.Requests().empty(); });
  waiting.socket->Close();
  // Giving up before the handshake is done counts as a close with code 0 and not as a failure.
  EXPECT_THAT(waiting.EventsToTheEnd(), ElementsAre("closed 0 "));

  // The server is gone at the end of this statement, so its port refuses.
  const std::string refused = LoopbackServer().SocketUrl();
  // Besides broken answers, these are a path without a route, TLS spoken to a plain server, and an
  // http address where a ws one is needed.
  for (const std::string& url :
       {server.SocketUrl("/garbage"), server.SocketUrl("/cut"), server.SocketUrl("/missing"),
        ReplaceAll(server.SocketUrl(), "ws:", "wss:"), server.Url(), refused}) {
    EXPECT_THAT(Client(url).EventsToTheEnd(), ElementsAre(StartsWith("failed: "))) << url;
  }
}

TEST(WebSocket, FailsOnABrokenFrameAfterRaisingTheGoodOnes) {
  // The first has no closing frame at all. In the third, 0x82 starts a final binary frame and 0x09
  // promises 9 bytes, of which 5 come.
  const std::string endings[] = {
      "", "\xff\xff garbage", "\x82\x09short",
      "\x82\x7f\x7f\xff\xff\xff\xff\xff\xff\xff",  // Claims to be 2^63 bytes long.
  };
  LoopbackServer server;
  for (const std::string& ending : endings) {
    server.RouteSocket("/", {.on_open = [ending](const Peer& peer) {
                         peer.SendBinary("good");
                         peer.SendRaw(ending);
                         peer.Cut();
                       }});
    EXPECT_THAT(Client(server.SocketUrl()).EventsToTheEnd(),
                ElementsAre("opened", "good", StartsWith("failed: ")));
  }
}

TEST(Network, TheProcessExitsWithoutWaitingForASilentServer) {
  const auto exit_while_waiting = [] {
    LoopbackServer server;
    server.Hold("/");
    const Client client(server.SocketUrl());
    std::thread([url = server.Url()] { SendAndWait({.url = url, .timeout = 1h}); }).detach();
    // Both the socket and the request must have reached the server, so that the process exits
    // while both still wait.
    PumpUntil([&] { return server.Requests().size() == 2; });
    // Destroys static objects but not the locals here, so the client is still connecting and the
    // request still has its hour to run.
    std::exit(0);
  };
  // The threadsafe style starts this program anew, which only the emulator could run.
  GTEST_FLAG_SET(death_test_style, kUnderEmulator ? "fast" : "threadsafe");
  EXPECT_EXIT(exit_while_waiting(), testing::ExitedWithCode(0), "");
}

TEST(WebSocket, ChecksTheChainAndTheHostNameAndSaysWhyItRefuses) {
  const TempFolder folder;
  const Certificate ours;
  const Certificate expired("IP:127.0.0.1,DNS:localhost", Certificate::Validity::Expired);
  // Has an entry of each kind, neither of them fitting: an address is compared with the IP entries
  // and a name with the DNS ones, hence the two different messages below.
  const Certificate for_another_host("DNS:example.com,IP:127.0.0.2");
  const struct {
    const Certificate& presented;
    const Certificate& trusted;
    const char* host;
    const char* first_event;
  } kCases[] = {
      {ours, ours, "127.0.0.1", "opened"},
      {ours, ours, "localhost", "opened"},
      {ours, for_another_host, "localhost",
       "failed: certificate verify failed: self-signed certificate"},
      {expired, expired, "127.0.0.1", "failed: certificate verify failed: certificate has expired"},
      {for_another_host, for_another_host, "127.0.0.1",
       "failed: certificate verify failed: IP address mismatch"},
      {for_another_host, for_another_host, "localhost",
       "failed: certificate verify failed: hostname mismatch"},
  };
  for (const auto& [presented, trusted, host, first_event] : kCases) {
    // Each round names the roots anew before it connects, as the rounds differ in whom they trust.
    trusted.Trust(folder.Path() / "ca.pem");
    LoopbackServer server(presented);
    server.RouteSocket("/", {.on_open = SayBye});
    const std::string url = ReplaceAll(server.SocketUrl(), "127.0.0.1", host);
    // A good connection goes on to close with 4000, so just the first event is compared.
    EXPECT_EQ(Client(url).EventsToTheEnd().front(), first_event) << url;
  }
}

}  // namespace
}  // namespace rivelane
