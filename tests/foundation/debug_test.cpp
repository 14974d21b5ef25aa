#include "foundation/debug.h"

#include <thread>

#include <gmock/gmock.h>

#include "base/errors.h"

namespace rivelane {

// Outside the unnamed namespace and never inlined, so that a stack trace names it.
[[gnu::noinline]] void ReportABadHand() {
  Debug::SendCrashReportLog("Table", "hand {0}", 7);
  asm("");  // Keeps the call above from becoming a jump.
}

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::Pair;

const std::string kTime = "[0-2][0-9]:[0-5][0-9]:[0-5][0-9]";

class DebugTest : public testing::Test {
 protected:
  DebugTest() {
    Log::MessageReceived().Add([this](const std::string& line, const std::string&, LogType type) {
      written_.emplace_back(type, line);
    });
    Debug::logCallback().Add([this](const std::string& line) { heard_.push_back(line); });
  }

  std::vector<std::pair<LogType, std::string>> written_;
  std::vector<std::string> heard_;
};

TEST_F(DebugTest, TagsALineWithTheCallersPlace) {
  const int line = __LINE__ + 1;
  Debug::Log("x{0}");
  Debug::LogError(nullptr);
  Debug::LogError(FormatError("no digits"));
  Debug::LogWarning("plain");

  // From the project's root, however the build names its files.
  const std::string place = Format("\ttests/foundation/debug_test.cpp:{0}\tTestBody\n", line);
  EXPECT_THAT(written_, ElementsAre(Pair(LogType::Log, MatchesRegex(kTime + place + "x\\{0}")),
                                    Pair(LogType::Error, EndsWith("\tTestBody\n")),
                                    Pair(LogType::Error, EndsWith("\nFormatError: no digits")),
                                    Pair(LogType::Warning, "plain")));
  EXPECT_THAT(heard_, ElementsAre(written_[0].second, written_[1].second, written_[2].second));
}

TEST_F(DebugTest, FallsBackToAShortLineWhenASubscriberThrows) {
  Debug::logCallback().Add([](const std::string&) { throw Error("deaf"); });
  Debug::Log(42);
  EXPECT_THAT(heard_, ElementsAre(EndsWith("\n42"), MatchesRegex(kTime + "\t42")));
}

TEST_F(DebugTest, WritesPrefixedLines) {
  Debug::LogMsg("P", "a{0}");
  Debug::LogTemp("P", DateTime::MaxValue(), "a{0}", "b");
  Debug::LogErr("P", "bad");
  const DateTime start = Debug::LogIn("P", "in") - TimeSpan::FromSeconds(100);
  Debug::LogMsg("P", start, "half");
  Debug::LogOut("P", start, "out");

  const auto line = [](LogType type, const std::string& rest) {
    return Pair(type, MatchesRegex("<" + kTime + ">" + rest + "\r\n"));
  };
  EXPECT_THAT(
      written_,
      ElementsAre(line(LogType::Log, " {9}P::a\\{0}"), line(LogType::Log, " {9}P::<Temp>ab"),
                  line(LogType::Error, " {9}P::<Err>bad"), line(LogType::Log, " {10}P::==> in"),
                  line(LogType::Log, "1[0-9]{5}[.0-9]* {7}P::half"),
                  line(LogType::Log, "1[0-9]{5}[.0-9]* {7}P::<== out")));
  EXPECT_THROW(Debug::LogMsg("P", "{1}", 0), FormatError);
}

TEST_F(DebugTest, ACrashReportLineReachesTheHookWithTheCallersStack) {
  ReportABadHand();  // There is no hook yet.
  testing::MockFunction<void(const std::string&, const std::string&, LogType)> hook;
  Debug::SetCallback_SendAssertLog(hook.AsStdFunction());

  EXPECT_CALL(hook, Call(EndsWith("Table::<Err>hand 7\r\n"),
                         AllOf(testing::StartsWith("  at rivelane::ReportABadHand()"),
                               Not(HasSubstr("__libc_"))),
                         LogType::Log));
  ReportABadHand();
  EXPECT_EQ(heard_.size(), 2);
}

TEST(Debug, KeepsTheNewestMessagesOfAllThreadsFromTheFirstInfoLineOn) {
  Debug::LogError("too early");
  EXPECT_TRUE(Debug::CapturedLog().empty());

  const auto chatter = [] {
    for (int count = 0; count < 300; ++count) Debug::Log(count);
  };
  {
    const std::jthread threads[] = {std::jthread(chatter), std::jthread(chatter),
                                    std::jthread(chatter), std::jthread(chatter)};
  }
  Debug::LogException(Error("last"));
  Debug::LogWarning("not kept");

  const auto kept = Debug::CapturedLog();
  ASSERT_EQ(kept.size(), 1'000);
  EXPECT_EQ(kept.back()._message, "Error: last");
  EXPECT_EQ(kept.back()._type, LogType::Exception);
}

}  // namespace
}  // namespace rivelane
