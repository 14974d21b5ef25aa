/*
 * Checks how addresses are resolved, taken apart, recognised as loopback and refused, mostly
 * through tables of examples.
 */
#include "net/uri.h"

#include <gtest/gtest.h>

#include "base/errors.h"

namespace rivelane {
namespace {

using namespace std::string_literals;

TEST(Uri, ResolvesAReferenceAgainstTheLastSlash) {
  // What follows the last slash of the path goes, along with the query: /a/b?old=1 keeps /a/. A
  // missing path counts as a slash.
  const std::pair<const char*, const char*> cases[] = {
      {"wss://h.example.com/", "wss://h.example.com/ws/game?p=1"},
      {"wss://h.example.com", "wss://h.example.com/ws/game?p=1"},
      {"ws://h:3001/a/", "ws://h:3001/a/ws/game?p=1"},
      {"ws://h/a/b?old=1", "ws://h/a/ws/game?p=1"},
  };
  for (const auto& [base, whole] : cases) {
    EXPECT_EQ(Uri(base).Resolve("ws/game?p=1").ToString(), whole);
  }
}

TEST(Uri, GivesWhatAConnectionNeeds) {
  // Scheme and host ignore case, the port follows from wss and stays out of the authority, and the
  // fragment is dropped.
  const Uri named("WSS://Game.Example.com/a?b=c#d");
  EXPECT_EQ(named.Authority(), "game.example.com");
  EXPECT_EQ(named.Port(), 443);
  EXPECT_EQ(named.PathAndQuery(), "/a?b=c");

  const Uri numbered("ws://[::1]:3001");
  EXPECT_EQ(numbered.Host(), "::1");
  EXPECT_EQ(numbered.Authority(), "[::1]:3001");
  EXPECT_EQ(numbered.Port(), 3001);
}

TEST(Uri, KnowsLoopbackFromItsLookAlikes) {
  for (const char* host : {"127.0.0.1", "127.9.9.9:80", "LocalHost", "[::1]"}) {
    EXPECT_TRUE(Uri("http://"s + host).IsLoopback()) << host;
  }
  for (const char* host : {"127.0.0.1.example.com", "127.0.0.1@example.com", "localhost.example",
                           "128.0.0.1", "0.0.0.0"}) {
    EXPECT_FALSE(Uri("http://"s + host).IsLoopback()) << host;
  }
}

TEST(Uri, RefusesWhatIsNoAbsoluteAddress) {
  // 99999 is beyond the highest port, 65535. The s suffix keeps the zero byte in the last text.
  for (const std::string& text :
       {""s, "example.com/a"s, "http://"s, "http://h:99999"s, "ws://h/a\r\nb"s, "http://h/\0x"s}) {
    EXPECT_THROW(Uri{text}, FormatError) << text;
  }
}

}  // namespace
}  // namespace rivelane
