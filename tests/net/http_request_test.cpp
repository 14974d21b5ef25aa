/*
 * Sends HTTP requests to servers on loopback and checks what comes back, from bodies and redirects
 * to time limits, TLS trust, pooling, caching and aborts. A test sets up routes on the fixture's
 * server, then goes through Fetch or Outcome, which pump the main thread until the request has
 * ended. Tests that look at a request midway hold it themselves, and the last one waits on a
 * worker thread instead. The server's log of requests shows what really went over the wire. The
 * connection limit and the cache switch belong to the whole client, not to a request, so a test
 * that depends on one sets it first.
 */
#include "net/http_request.h"

#include <future>
#include <set>

#include <gmock/gmock.h>

#include "base/strings.h"
#include "net/http_cache.h"
#include "net/http_client.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/temp_folder.h"

namespace rivelane {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;
using Peer = LoopbackServer::Peer;
using Reply = LoopbackServer::Reply;
using Request = LoopbackServer::Request;

// Sends without a callback and finds the end by asking HasEnded between pumps. The result is
// returned by value, as the request is let go on return.
HttpResult Fetch(HttpOptions options) {
  const auto request = MakeShared<HttpRequest>(std::move(options));
  request->Send();
  PumpUntil([&] { return request->HasEnded(); });
  return request->Result();
}

// The body, or what went wrong.
std::string Outcome(HttpOptions options) {
  // The response is read only when there is no failure. An HTTP error status is no failure: a 404
  // gives its body here.
  const HttpResult result = Fetch(std::move(options));
  return result.failure ? "failed: "s + result.failure->what() : result.response->body;
}

// A 302 lets the client turn a POST into a GET, which the test of posting again relies on. The url
// may be a bare path such as "/echo".
Reply RedirectTo(const std::string& url) { return {302, "moved", {{"Location", url}}}; }

class HttpTest : public testing::Test {
 protected:
  HttpTest() { server_.Serve("/ok", {.body = "ok"}); }

  TempFolder folder_;
  LoopbackServer server_;
};

TEST_F(HttpTest, PostsBytesAndGivesTheLastAnswerOfARedirect) {
  // A 307 keeps method and body, so /echo still sees the posted bytes. X-Stale is on this answer
  // alone, to show below that no header of the redirect reaches the final response.
  server_.Serve("/old", {307, "moved", {{"Location", "/echo"}, {"X-Stale", "1"}}});
  server_.Route("/echo", [](const Request& request) {
    return Reply{404, request.body, {{"X-Type", request.headers.at("content-type")}}};
  });

  // The s suffix keeps the zero byte: the body is three bytes long, where a plain C string would
  // end after "a".
  const auto response =
      Fetch({server_.Url("/old"), "a\0\xff"s, {{"Content-Type", "a/b"}}}).response;
  EXPECT_EQ(response->status, 404);
  EXPECT_EQ(response->message, "Not Found");
  EXPECT_EQ(response->body, "a\0\xff"s);
  // Sent as X-Type and found as X-TYPE, so the lookup ignores case. A header that is absent reads
  // as empty.
  EXPECT_EQ(response->Header("X-TYPE"), "a/b");
  EXPECT_EQ(response->Header("X-Stale"), "");
}

TEST_F(HttpTest, FailsOnABrokenAnswerOrAddressAndThenWorks) {
  const std::string file = "file://" + folder_.Write("secret", "x").string();
  // Sends the request's own body back as the raw answer, so a row of the table below chooses how
  // the answer is broken: nothing at all, no status line, or 9 bytes promised and 5 sent.
  server_.Hold("/raw", [](const Peer& peer, const Request& request) {
    peer.SendRaw(request.body);
    peer.Cut();
  });
  server_.Serve("/loop", RedirectTo("/loop"));
  server_.Serve("/file", RedirectTo(file));
  // After the raw answers come a redirect to itself, a redirect from HTTP to a local file, that
  // file asked for directly, text that is no address, a server already gone when the loop starts,
  // and a header value whose line break would add a header C of its own.
  const HttpOptions cases[] = {
      {server_.Url("/raw"), ""},
      {server_.Url("/raw"), "\x01garbage\r\n\r\n"},
      {server_.Url("/raw"), "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nshort"},
      {server_.Url("/loop")},
      {server_.Url("/file")},
      {file},
      {"no address"},
      {LoopbackServer().Url()},
      {.url = server_.Url("/ok"), .headers = {{"A", "b\r\nC: d"}}},
  };
  for (const HttpOptions& options : cases) {
    EXPECT_THAT(Outcome(options), HasSubstr("failed: ")) << options.url;
    // A good request after each bad one shows that the failure left the client usable.
    EXPECT_EQ(Outcome({server_.Url("/ok")}), "ok");
  }
}

TEST_F(HttpTest, TellsASilentServerFromOneItCannotReach) {
  server_.Hold("/silent");
  EXPECT_EQ(Outcome({server_.Url("/ok")}), "ok");  // Leaves a connection to use again.
  // With a connection at hand, the second is spent waiting for the answer, hence TimedOut and not
  // ConnectionTimedOut.
  EXPECT_EQ(Fetch({.url = server_.Url("/silent"), .timeout = 1s}).state, HttpState::TimedOut);

  // While a handler blocks its thread, the server answers no TLS handshake.
  const Certificate certificate;
  certificate.Trust(folder_.Path() / "ca.pem");
  // Declared before the server, so that it outlives the handler waiting on it. A promise gives its
  // future only once, so that handler must not run a second time.
  std::promise<void> release;
  LoopbackServer stuck(certificate);
  stuck.Hold("/", [&](const Peer&, const Request&) { release.get_future().wait(); });
  const auto blocker = MakeShared<HttpRequest>(HttpOptions{stuck.Url()});
  blocker->Send();
  // The blocker has to arrive first; until then the server's thread is free to answer the next
  // handshake.
  PumpUntil([&] { return !stuck.Requests().empty(); });
  EXPECT_EQ(Fetch({.url = stuck.Url(), .connect_timeout = 50ms}).state,
            HttpState::ConnectionTimedOut);
  // Also when it is a redirect that leads there.
  server_.Serve("/away", RedirectTo(stuck.Url()));
  EXPECT_EQ(Fetch({.url = server_.Url("/away"), .connect_timeout = 50ms}).state,
            HttpState::ConnectionTimedOut);
  // Lets the handler return before the server is destroyed; it would otherwise wait for a promise
  // that nobody keeps.
  release.set_value();
}

TEST_F(HttpTest, ChecksTheChainAndTheHostName) {
  const auto outcome_with = [](const Certificate& certificate) {
    LoopbackServer server(certificate);
    server.Serve("/", {.body = "ok"});
    return Outcome({server.Url()});
  };
  const Certificate ours;
  const Certificate for_another_host("DNS:example.com");

  ours.Trust(folder_.Path() / "ca.pem");
  EXPECT_EQ(outcome_with(ours), "ok");
  EXPECT_THAT(outcome_with(Certificate()), HasSubstr("certificate"));
  // Once it is trusted, the chain holds and the name alone is wrong: the certificate is for
  // example.com, the address is on loopback.
  for_another_host.Trust(folder_.Path() / "ca.pem");
  EXPECT_THAT(outcome_with(for_another_host), HasSubstr("host name"));
}

TEST_F(HttpTest, SecureOnlyNeverSpeaksPlainHttpBeyondLoopbackOrAfterTls) {
  const Certificate certificate;
  certificate.Trust(folder_.Path() / "ca.pem");
  LoopbackServer secure(certificate);
  // This address reaches our server without being a loopback one.
  const std::string outside = ReplaceAll(server_.Url("/ok"), "127.0.0.1", "0.0.0.0");
  secure.Serve("/ok", {.body = "ok"});
  secure.Serve("/down", RedirectTo(server_.Url("/ok")));
  server_.Serve("/up", RedirectTo(secure.Url("/ok")));
  server_.Serve("/out", RedirectTo(outside));

  // Three ways to plain HTTP: asked for directly outside loopback, by a redirect down from TLS,
  // even to loopback, and by a redirect from loopback to outside.
  for (const std::string& url : {outside, secure.Url("/down"), server_.Url("/out")}) {
    EXPECT_THAT(Outcome({.url = url, .secure_only = true}), HasSubstr("without HTTPS")) << url;
  }
  // The outside address leads to this same server, so a request that slipped through would be
  // counted here too.
  EXPECT_EQ(server_.Requests().size(), 1) << "only /out may have been asked for";
  EXPECT_EQ(Outcome({.url = server_.Url("/up"), .secure_only = true}), "ok");
  // Without secure_only the same step down from TLS is followed.
  EXPECT_EQ(Outcome({secure.Url("/down")}), "ok");
}

// What a server was sent is told apart from what it answered: a redirect turns a POST into a GET
// unless it is to be posted again, which then never leaves HTTPS for plain HTTP.
TEST_F(HttpTest, APostCanBePostedAgainAfterARedirect) {
  const Certificate certificate;
  certificate.Trust(folder_.Path() / "ca.pem");
  LoopbackServer secure(certificate);
  server_.Route("/echo", [](const Request& request) { return Reply{200, request.method}; });
  server_.Serve("/moved", RedirectTo("/echo"));
  secure.Serve("/down", RedirectTo(server_.Url("/echo")));

  const auto post = [](std::string url, bool repost) {
    return Fetch({.url = std::move(url), .body = "form", .repost_on_redirect = repost});
  };
  const HttpResult as_get = post(server_.Url("/moved"), false);
  EXPECT_EQ(as_get.response->body, "GET");
  // Counts what the last request sent: 0 for the GET, 4 for "form" when it is posted again.
  EXPECT_EQ(as_get.response->body_sent, 0);
  const HttpResult again = post(server_.Url("/moved"), true);
  EXPECT_EQ(again.response->body, "POST");
  EXPECT_EQ(again.response->body_sent, 4);
  EXPECT_EQ(server_.Requests().back().body, "form");

  const std::size_t asked = server_.Requests().size();
  // secure_only is not set, so the refusal comes from posting again. The unchanged count below
  // shows that the form never reached the plain server.
  const HttpResult down = post(secure.Url("/down"), true);
  ASSERT_TRUE(down.failure);
  EXPECT_THAT(down.failure->what(), HasSubstr("without HTTPS"));
  EXPECT_EQ(server_.Requests().size(), asked);
}

TEST_F(HttpTest, SharesALimitedPoolOfConnectionsUnlessKeepAliveIsOff) {
  HttpClient::SetMaxConnectionsPerServer(2);
  std::vector<Shared<HttpRequest>> requests;
  for (int i = 0; i < 20; ++i) {
    requests.push_back(MakeShared<HttpRequest>(HttpOptions{server_.Url("/ok")}));
    requests.back()->Send();
  }
  PumpUntil([&] { return std::ranges::all_of(requests, &HttpRequest::HasEnded); });
  // Counts the distinct connections in the whole log, so later requests add to the earlier number.
  const auto connections = [&] {
    std::set<int> seen;
    for (const Request& request : server_.Requests()) seen.insert(request.connection);
    return seen.size();
  };
  ASSERT_EQ(server_.Requests().size(), 20);
  const std::size_t pooled = connections();
  EXPECT_LE(pooled, 2);

  // Each of these opens a connection of its own: if the pool used 2, the log now shows 4.
  for (int i = 0; i < 2; ++i) Fetch({.url = server_.Url("/ok"), .keep_alive = false});
  EXPECT_EQ(connections(), pooled + 2);
}

// A request queued behind busy connections ends by its own limit, not when one of them frees.
TEST_F(HttpTest, TheWaitForAConnectionCountsTowardTheTimeLimit) {
  HttpClient::SetMaxConnectionsPerServer(1);
  server_.Hold("/silent");
  const auto busy =
      MakeShared<HttpRequest>(HttpOptions{.url = server_.Url("/silent"), .timeout = 10s});
  busy->Send();
  // The one connection must be taken before the next request is sent, or that one would get it.
  PumpUntil([&] { return !server_.Requests().empty(); });

  EXPECT_EQ(Fetch({.url = server_.Url("/ok"), .timeout = 100ms}).state,
            HttpState::ConnectionTimedOut);
  // Still running, so the other request ended by its own 100 ms and not because the connection
  // came free.
  EXPECT_EQ(busy->State(), HttpState::Processing);
  busy->Abort();
  EXPECT_EQ(Outcome({server_.Url("/ok")}), "ok");
}

// The first round keeps the aborted request and gets its callback during the next pump. The second
// lets it go before that pump, so the count stays at 1.
TEST_F(HttpTest, AbortCallsBackLaterAndLettingGoNeverDoes) {
  HttpClient::SetMaxConnectionsPerServer(1);
  server_.Hold("/half", [](const Peer& peer, const Request&) {
    // Four of the eight promised bytes make a progress of exactly 0.5, and the rest never comes.
    peer.SendRaw("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nhalf");
  });
  int calls = 0;
  for (const bool let_go : {false, true}) {
    auto request = MakeShared<HttpRequest>(HttpOptions{server_.Url("/half")});
    request->Send([&] { ++calls; });
    PumpUntil([&] { return request->Progress() == 0.5f; });
    request->Abort();
    EXPECT_EQ(request->State(), HttpState::Aborted);
    EXPECT_EQ(calls, let_go ? 1 : 0);
    if (let_go) request.reset();

    // This also pumps the main thread, which gives a pending callback its chance to run before the
    // count is checked.
    EXPECT_EQ(Outcome({server_.Url("/ok")}), "ok") << "the one connection is free again";
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(HttpTest, CacheFollowsTheSwitchesAndTheServersWord) {
  server_.Serve("/fresh", {200, "body", {{"Cache-Control", "public, max-age=600"}}});
  server_.Serve("/secret", {200, "body", {{"Cache-Control", "no-store, max-age=600"}}});
  server_.Route("/tagged", [](const Request& request) {
    // A request that names the tag gets a 304 without a body, so the "body" checked below must
    // come from the cache.
    return request.headers.contains("if-none-match") ? Reply{304}
                                                     : Reply{200, "body", {{"ETag", "\"1\""}}};
  });
  const auto requests_for_two_gets = [&](const char* path, bool use_cache = true) {
    const std::size_t before = server_.Requests().size();
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(Outcome({.url = server_.Url(path), .use_cache = use_cache}), "body") << path;
    }
    return server_.Requests().size() - before;
  };

  EXPECT_EQ(requests_for_two_gets("/fresh"), 2);
  HttpCache::SetEnabled(true);
  // The first get goes to the server and the second is answered from the cache; what was fetched
  // before the switch was not kept.
  EXPECT_EQ(requests_for_two_gets("/fresh"), 1);
  EXPECT_EQ(requests_for_two_gets("/fresh", false), 2);
  EXPECT_EQ(requests_for_two_gets("/secret"), 2);
  EXPECT_EQ(requests_for_two_gets("/tagged"), 2);
  EXPECT_EQ(server_.Requests().back().headers.at("if-none-match"), "\"1\"");
}

TEST_F(HttpTest, AWorkerWaitsWithoutTheMainThreadUntilItIsStopped) {
  const std::string body(3 << 20, 'x');
  server_.Serve("/large", {.body = body});
  server_.Hold("/silent");

  // The destructor asks the thread to stop and then joins it, which is what ends the wait for
  // /silent.
  const std::jthread worker([&](std::stop_token stop) {
    std::int64_t told = 0;
    const auto note = [&](std::int64_t received) { told = received; };
    EXPECT_TRUE(SendAndWait({server_.Url("/large")}, stop, note).response->body == body);
    // The callback is told the total so far, not the size of each piece: its last value is the
    // full 3145728.
    EXPECT_EQ(told, std::ssize(body));
    EXPECT_EQ(SendAndWait({server_.Url("/silent")}, stop).state, HttpState::Aborted);
  });
  // Does nothing between looks, so the worker gets no help from the main thread. Leaving earlier
  // could stop it before /silent was asked for.
  RepeatUntil([&] { return server_.Requests().size() == 2; }, [] {});
}

}  // namespace
}  // namespace rivelane
