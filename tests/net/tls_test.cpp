/*
 * Checks how the HTTP and WebSocket clients use the file of trusted roots that the settings name,
 * when it is unusable and when it changes after its first use. NameCaFile points the settings at a
 * file, and HttpOutcome and SocketOutcome each turn one connection into a string to compare.
 * Servers offers the same routes plain and under TLS, so a test can tell trouble with the roots
 * from trouble with the connection.
 */
#include "net/tls.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "base/files.h"
#include "base/settings.h"
#include "net/http_request.h"
#include "net/web_socket.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/temp_folder.h"

namespace rivelane {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// The {:?} puts the path in quotes and escapes it, and the doubled braces stand for single ones:
// /tmp/ca.pem becomes {"ca_file": "/tmp/ca.pem"}.
void NameCaFile(const std::filesystem::path& file) {
  Settings::Merge(fmt::format(R"({{"ca_file": {:?}}})", file.string()), "the test");
}

// On a connection of its own, so that the roots are asked for each time.
std::string HttpOutcome(const std::string& url) {
  const auto request = MakeShared<HttpRequest>(HttpOptions{.url = url, .keep_alive = false});
  request->Send();
  PumpUntil([&] { return request->HasEnded(); });
  const HttpResult& result = request->Result();
  return result.failure ? "failed: "s + result.failure->what() : result.response->body;
}

// Being opened is enough to end the wait. The socket is let go on return, without a Close.
std::string SocketOutcome(const std::string& url) {
  const auto socket = MakeShared<WebSocket>(Uri(url));
  std::string outcome;
  socket->opened.Add([&] { outcome = "opened"; });
  socket->closed.Add([&](int, const std::string&) { outcome = "closed"; });
  socket->failed.Add([&](const std::string& failure) { outcome = "failed: " + failure; });
  socket->Open();
  PumpUntil([&] { return !outcome.empty(); });
  return outcome;
}

// Both clients, plain and under TLS.
struct Servers {
  explicit Servers(const Certificate& certificate) : secure(certificate) {
    for (LoopbackServer* server : {&plain, &secure}) {
      server->Serve("/", {.body = "ok"});
      server->RouteSocket("/socket", {});
    }
  }

  LoopbackServer plain;
  LoopbackServer secure;
};

// Nothing waits for a file that is not a regular one, and the clients go on working without it.
TEST(TrustedRoots, AFileThatCannotBeUsedFailsEachTlsConnectionAtOnceAndSaysWhy) {
  const TempFolder folder;
  const Certificate certificate;
  const Servers servers(certificate);
  // The certificate in front is a good one, so size alone can be the reason: the newlines fill the
  // 1048576 bytes and the certificate goes beyond them.
  const std::string padded = certificate.Pem() + std::string(1 << 20, '\n');
  const struct {
    std::filesystem::path file;
    const char* why;
  } cases[] = {
      {folder.Path() / "missing.pem", "there is no such file"},
      {folder.Write("empty.pem", ""), "cannot read the certificates"},
      {folder.Write("garbage.pem", "-----BEGIN CERTIFICATE-----\n!\n-----END CERTIFICATE-----\n"),
       "cannot read the certificates"},
      {folder.Write("large.pem", padded), "it holds more than 1048576 bytes"},
      {folder.Path(), "it is not a regular file"},
      {folder.Path() / "pipe.pem", "it is not a regular file"},
  };
  // The index is that of the last row, so the two must change together. Nobody writes to this
  // pipe, and an ordinary open for reading would wait forever.
  ASSERT_EQ(mkfifo(cases[5].file.c_str(), 0600), 0);

  for (const auto& [file, why] : cases) {
    NameCaFile(file);
    // The second attempt shows that the reason is given again and not just the first time.
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_THAT(HttpOutcome(servers.secure.Url()),
                  AllOf(StartsWith("failed: "), HasSubstr(file.string()), HasSubstr(why)));
      EXPECT_THAT(SocketOutcome(servers.secure.SocketUrl("/socket")),
                  AllOf(StartsWith("failed: "), HasSubstr(file.string()), HasSubstr(why)));
    }
    EXPECT_EQ(HttpOutcome(servers.plain.Url()), "ok");
    EXPECT_EQ(SocketOutcome(servers.plain.SocketUrl("/socket")), "opened");
  }
}

// What the file held when a connection first needed it is trusted from then on.
TEST(TrustedRoots, TheFileIsReadOnce) {
  const TempFolder folder;
  const Certificate first;
  const Certificate second;
  const Servers first_servers(first);
  const Servers second_servers(second);
  const std::filesystem::path file = folder.Write("ca.pem", first.Pem());
  NameCaFile(file);
  EXPECT_EQ(HttpOutcome(first_servers.secure.Url()), "ok");

  ReplaceFile(file, second.Pem());
  EXPECT_EQ(HttpOutcome(first_servers.secure.Url()), "ok");
  EXPECT_EQ(SocketOutcome(first_servers.secure.SocketUrl("/socket")), "opened");
  // The file now holds this very certificate and it is still refused, as the roots read for the
  // first connection stay in use for both clients.
  EXPECT_THAT(HttpOutcome(second_servers.secure.Url()), HasSubstr("certificate"));
  EXPECT_THAT(SocketOutcome(second_servers.secure.SocketUrl("/socket")), HasSubstr("certificate"));
}

}  // namespace
}  // namespace rivelane
