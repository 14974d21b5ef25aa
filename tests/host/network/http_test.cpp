/*
 * Checks the two ways for scripts to use HTTP: Post, which yields just the answer's text or nil,
 * and Web.Request, an object with state, progress and response. A loopback server plays the other
 * side and can answer, stay silent, cut the line or send an answer in pieces. Script routines wait
 * by yielding, while the C++ side steps frames until a condition holds.
 */
#include "host/network/http.h"

#include <future>

#include "host/network/network_test.h"
#include "net/http_client.h"

namespace rivelane {
namespace {

using WebTest = NetworkTest;

// Any complete answer counts as one. The 500 still gives its body and adds a line to the ordinary
// log, and the 304, which carries no body, gives an empty text and not nil.
TEST_F(WebTest, PostGivesTheAnswersTextWhateverItsStatus) {
  server_.Route("/echo", [](const Request& request) { return Reply{.body = request.body}; });
  server_.Serve("/broken", {500, R"({"error": 1})"});
  server_.Serve("/same", {304});

  Await(R"(
    for _, Post in ipairs({Ostrand.HTTP.Post, Bridge.HTTP.Post}) do
      expect(coroutine.yield(Post(http .. "/echo", '{"name": "홀덤"}')), '{"name": "홀덤"}')
      expect(coroutine.yield(Post(http .. "/echo", "")), "")
      expect(coroutine.yield(Post(http .. "/same", "{}")), "")
    end
    expect(coroutine.yield(Ostrand.HTTP.Post(http .. "/broken", "{}")), '{"error": 1}')
  )");
  EXPECT_THAT(TakeLogged(LogType::Log),
              Mention(R"(Status Code: 500-Internal Server Error Message: {"error": 1})"));
  EXPECT_THAT(server_.Requests(), Each(testing::Field(&Request::method, "POST")));
  // The last of seven posts in a row still uses connection 1, so connections are kept and reused.
  EXPECT_EQ(server_.Requests().back().connection, 1);
  EXPECT_EQ(HttpClient::MaxConnectionsPerServer(), 10);
}

TEST_F(WebTest, PostGivesNilAndOneLineWhenNoAnswerComes) {
  server_.Hold("/cut", [](const Peer& peer, const Request&) { peer.Cut(); });
  for (const std::string& url : {server_.Url("/cut"), LoopbackServer().Url(), std::string("?")}) {
    SetGlobal("url", url);
    // Packing with n = 1 tells one nil from no value at all, which would give n = 0.
    Await(R"(expect(table.pack(coroutine.yield(Ostrand.HTTP.Post(url, "{}"))), {n = 1}))");
    EXPECT_THAT(TakeLogged(LogType::Error), Mention("Request Finished with Error! ")) << url;
  }
}

TEST_F(WebTest, ATimeOutAndAnAbortHaveLinesOfTheirOwn) {
  server_.Hold("/silent");
  HttpOptions options{.url = server_.Url("/silent"), .timeout = std::chrono::milliseconds(50)};
  const auto slow = MakeShared<HttpRequest>(options);
  const auto unwanted = MakeShared<HttpRequest>(options);
  slow->Send();
  // Aborted without ever being sent. It must still count as aborted, not as unfinished.
  unwanted->Abort();
  ASSERT_TRUE(StepUntil([&] { return slow->HasEnded(); }));

  EXPECT_EQ(HTTP::GetHttpResult(*slow), std::nullopt);
  EXPECT_EQ(HTTP::GetHttpResult(*unwanted), std::nullopt);
  EXPECT_THAT(TakeLogged(LogType::Error), Mention(" Timed Out!", "Request Aborted!"));
}

TEST_F(WebTest, ADownloadShowsItsProgressAndGivesBytes) {
  std::promise<Peer> held;
  // Sends the headers and one byte of four, then hands the peer to the test, which decides when
  // the rest goes out. Until then the progress stays at 1 / 4 = 0.25.
  server_.Hold("/bundle", [&](const Peer& peer, const Request&) {
    peer.SendRaw("HTTP/1.1 200 OK\r\nETag: v1\r\nContent-Length: 4\r\n\r\n\xff");
    held.set_value(peer);
  });
  // Start and not Await, because the test has to look at the request while the routine still
  // waits.
  Start(R"(
    request = Web.Request(http .. "/bundle")
    expect(request.State, Web.RequestState.Initial)
    coroutine.yield(request)
  )");
  ASSERT_TRUE(StepUntil("request.Progress == 0.25"));
  Run("expect(request, {IsDone = false, BytesReceived = 1, BytesExpected = 4})");

  held.get_future().get().SendRaw("abc");
  ASSERT_TRUE(StepUntil("done"));
  // The byte 0xFF is not valid UTF-8, so Text shows U+FFFD in its place while Data keeps the byte
  // itself. Header names are found whatever their case.
  Run(R"(
    expect(request, {State = Web.RequestState.Finished, Progress = 1})
    expect(request.Response, {Status = 200, IsSuccess = true, Text = "\u{FFFD}abc"})
    expect(tostring(request.Response.Data), "\xffabc")
    expect(request.Response:GetHeader("etag"), "v1")
  )");
}

TEST_F(WebTest, ADownloadCanBeRefusedTimeOutOrBeAborted) {
  server_.Hold("/silent");
  // Yielding sends a request that has not been sent yet, and returns at once useful state for one
  // already aborted. Timeout is in seconds. The comparison with >= accepts ConnectionTimedOut and
  // whatever state is numbered after it.
  Await(R"(
    local plain = Web.Request("http://example.com/bundle")
    coroutine.yield(plain)
    expect(plain.Error, "refused to download from example.com without HTTPS")

    local slow = Web.Request(http .. "/silent")
    slow.Timeout = 0.05
    coroutine.yield(slow)
    assert(slow.State >= Web.RequestState.ConnectionTimedOut and not slow.Response)

    local unwanted = Web.Request(http .. "/silent")
    unwanted:Send()
    unwanted:Abort()
    coroutine.yield(unwanted)
    expect(unwanted.State, Web.RequestState.Aborted)
  )");
}

TEST_F(WebTest, AnswersThatComeAfterARestartReachNobody) {
  // Both handlers hold the list by shared pointer, so it lives as long as either of them.
  const auto peers = std::make_shared<std::vector<Peer>>();
  server_.Hold("/late", [peers](const Peer& peer, const Request&) { peers->push_back(peer); });
  server_.Route("/release", [peers](const Request&) {
    for (const Peer& peer : *peers) peer.Answer({.body = "late"});
    return Reply{};
  });
  Start(R"(
    local function complain() LogError("called after the restart") end
    TextureDownloader.Initialize()
    TextureDownloader.Get(http .. "/late", complain)
    for _, wait in ipairs({Web.Request(http .. "/late"), Ostrand.HTTP.Post(http .. "/late", ""),
                           Ostrand.Socket.Connect(ws, "late")}) do
      Ostrand.App.StartCoroutine(function() coroutine.yield(wait) complain() end)
    end
  )");
  // All four must have reached the server before the restart: the texture, the request, the post
  // and the socket. Otherwise there would be no late answer to test.
  ASSERT_TRUE(StepUntilRequests(4));

  Run("Ostrand.Socket.Close()");
  RestartScripts();
  // The release answers old and new peers in one go. Waiting for the new texture gives the old
  // answers time to arrive, and each one that got through would log an error.
  Await(R"(
    local answered
    TextureDownloader.Get(http .. "/late", function() answered = true end)
    coroutine.yield(Ostrand.HTTP.Post(http .. "/release", ""))
    repeat coroutine.yield() until answered
  )");
}

}  // namespace
}  // namespace rivelane
