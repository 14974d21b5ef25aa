/*
 * Follows a crash report from the logged failure to its record in the store file, with a
 * screenshot beside it, and on to the logger that takes it by POST. The fixture reads the store
 * from the disk and not from memory, so the checks see what would outlast the process. Time has
 * two sides here: StepSeconds moves the test's clock, on which sending and its waits run, while
 * StepUntil runs frames until real work, such as an upload, is done. Tests that need a process to
 * die do it in a forked child and read its store afterwards.
 */
#include <csignal>
#include <filesystem>
#include <future>
#include <map>
#include <set>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/base64.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/strings.h"
#include "engine/core/player_prefs.h"
#include "engine/core/time.h"
#include "engine/drawing/screen.h"
#include "engine/pictures/texture.h"
#include "foundation/compression/compressor.h"
#include "foundation/crash/crash_report_system.h"
#include "foundation/crash/crash_report_xml.h"
#include "foundation/crash/recent_messages.h"
#include "foundation/crash/record_budget.h"
#include "foundation/crash/screenshot.h"
#include "foundation/debug.h"
#include "host/network/config.h"
#include "support/loopback_server.h"
#include "support/script_test.h"

namespace rivelane {
namespace {

using namespace std::string_literals;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// UseLogger is given only the server's address; the reporter posts to this path below it.
constexpr const char* kLoggerPath = "/logger/logger.php";

// Each field has a value of its own, so that a mix-up shows, and the "&" in the log would split
// the form if it were not escaped.
const CrashReportInfo kExample{.m_serverType = "L",
                               .m_device = "Pixel 7",
                               .m_osVer = "Android 14",
                               .m_appVer = "3.13.2",
                               .m_pkLand = 77,
                               .m_logString = "a&b",
                               .m_logType = LogType::Exception,
                               .m_occuredTime = "2024-05-01 10:00:00",
                               .m_serverTime = "2024-05-01 19:00:00"};

TEST(CrashReportInfo, TheFormEscapesWhatWouldBreakIt) {
  // Two kinds of escaping are at work: the device name and the log are escaped in full, so a space
  // becomes %20, while the version and the times keep theirs.
  CrashReportInfo record = kExample;
  EXPECT_EQ(record.GetHttpParamList().GetParamString(),
            "server_type=L&platform_type=3&type=4&id=77&device_name=Pixel%207&os_version=Android 14"
            "&app_version=3.13.2&log=a%26b&stack=&occurred=2024-05-01 10:00:00"
            "&serverTime=2024-05-01 19:00:00&");

  // The lighter escaping changes "&", "=", "%", "+" and the line break, and keeps the space and
  // the "é". The full one also turns "é" into %C3%A9 and the null byte into %00, but leaves "~".
  // The two screenshot bytes are "+/8=" in Base64, which the full escaping makes %2B%2F8%3D.
  record.m_serverType = "a&id=1%+\n é";
  record.m_stack = "é\0~"s;
  const std::string form = record.GetHttpParamList("\xFB\xFF").GetParamString();
  EXPECT_THAT(form, HasSubstr("server_type=a%26id%3D1%25%2B%0A é&"));
  EXPECT_THAT(form, HasSubstr("&stack=%C3%A9%00~&"));
  EXPECT_THAT(form, testing::EndsWith("&screenshot=%2B%2F8%3D&"));
}

class CrashReportTest : public ScriptTest {
 protected:
  // The slash at the end lets the tests append file names directly.
  std::string Folder() const { return Options().data_folder / "Crash/"; }

  // The records in the store file.
  std::vector<CrashReportInfo> Stored() const {
    // No file counts as no records. A block that cannot be unpacked makes value() throw, so a
    // damaged store does not pass for an empty one.
    const auto block = ReadFile(Folder() + "CRI.bin");
    if (!block) return {};
    return DeserializeObject(Compressor::UnzipString(AsBytes(*block)).value());
  }

  std::vector<std::string> StoredMessages() const {
    std::vector<std::string> messages;
    for (const CrashReportInfo& record : Stored()) messages.push_back(record.m_logString);
    return messages;
  }

  // Writes through a list of its own, not the reporter's. Tests that want the reporter to find
  // these records call this before they run any frame.
  void Store(const std::vector<CrashReportInfo>& records) const {
    CrashReportInfoList list;
    list.SetPath(Folder());
    list.CopyFrom(records);
    list.Save();
  }

  // Logs an exception, and lets its frame end.
  void Fail(const std::string& message) {
    // Called for its effect alone: the program must be up before the failure is logged. The step
    // at the end matters too, since a second failure in the same frame would be dropped.
    GetEngine();
    Log::Write(LogType::Exception, message, "the stack");
    TakeLogged(LogType::Exception);
    Step();
  }

  void UseLogger(const std::string& address) {
    // The doubled braces are fmt's escape for single ones in the JSON.
    UseSettings(fmt::format(R"({{"crash_logger": "{}"}})", address));
  }

  // Gives the signal that ended it. There must be no other thread yet.
  static int InAProcessOfItsOwn(const std::function<void()>& run) {
    // The child leaves by _exit, so that it runs none of the exit handlers and destructors it
    // inherited. The result is 0 for any child that exits by itself, even with a failure status,
    // so callers must also check what the child left on the disk.
    const pid_t child = fork();
    if (child == 0) {
      run();
      _exit(EXIT_FAILURE);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }
};

TEST_F(CrashReportTest, TheStoreGivesBackAnyTextAsItWas) {
  // Besides the largest id, the texts hold what XML would spoil: markup, white space at the ends,
  // a carriage return, characters that XML cannot hold, broken UTF-8 and nothing at all.
  std::vector<CrashReportInfo> records{kExample, CrashReportInfo{.m_pkLand = ~0ULL}};
  for (const std::string& text :
       {"<a b=\"c\">&amp;]]>"s, " \r\n\t"s, "한\r\n글 "s, "nul\0\x1B"s, "broken \xC3"s, ""s}) {
    records.push_back({.m_serverType = text, .m_logString = text, .m_logType = LogType::Log});
  }
  Store(records);
  EXPECT_TRUE(Stored() == records);

  // The device follows straight after the opening tag, so the empty server type before it is left
  // out. The type is written by name, and Error is the default.
  Store({CrashReportInfo{.m_device = "Pixel 7"}});
  EXPECT_THAT(*Compressor::UnzipString(AsBytes(*ReadFile(Folder() + "CRI.bin"))),
              testing::ContainsRegex("^<\\?xml.*<CrashReportInfo><m_device>Pixel 7</m_device>.*"
                                     "<m_logType>Error</m_logType>"));
}

TEST_F(CrashReportTest, ADamagedStoreIsLoggedAndStartsEmpty) {
  const auto packed = [](std::string_view xml) {
    return std::string(AsText(Compressor::ZipString(xml)));
  };
  // The one list is refilled with a record before each load, so an empty list afterwards shows
  // that a failed load also drops what was in memory. In the last case the first record is sound
  // and the second has an unknown type: one bad record costs the whole store.
  CrashReportInfoList list;
  list.SetPath(Folder());
  for (const std::string& content :
       {""s, "garbage"s, packed("<CrashReportInfoList><CrashReportInfo/>"), packed("<other/>"),
        packed("<CrashReportInfoList><CrashReportInfo/><CrashReportInfo><m_logType>9</m_logType>"
               "</CrashReportInfo></CrashReportInfoList>")}) {
    list.CopyFrom({kExample});
    ReplaceFile(Folder() + "CRI.bin", content);
    list.Load();
    EXPECT_EQ(list.GetFirst(), nullptr);
    EXPECT_THAT(TakeLogged(LogType::Error), Mention("damaged"));
  }
}

TEST_F(CrashReportTest, RecordsAnExceptionWithItsFactsAndAHalfSizeScreenshot) {
  // The largest 64-bit number, passed as a string, must come through to the last digit.
  Run(R"(UserData = {GetUserIDString = function() return "18446744073709551615" end})");
  // The odd width shows the rounding: half of 181 is taken as 90, and half of 320 is 160.
  Screen::Open({.width = 181, .height = 320, .headless = true});
  Config::ServerType = "live";
  Fail("boom");

  ASSERT_THAT(Stored(), SizeIs(1));
  const CrashReportInfo record = Stored()[0];
  EXPECT_THAT(record, testing::FieldsAre("L", "Simulated phone", "Android 14", "3.13.2", ~0ULL,
                                         "boom", "the stack", LogType::Exception, testing::_,
                                         testing::_, testing::StartsWith(Folder())));
  // The server's time runs nine hours ahead of UTC. The tolerance of 0.1 hours is six minutes.
  const TimeSpan ahead = *DateTime::Parse(record.m_serverTime) - DateTime::UtcNow();
  EXPECT_NEAR(ahead.TotalHours(), 9, 0.1);
  // The name is the user id, two underscores, the year, five fields of two digits and a last one
  // of four that starts with 0.
  EXPECT_THAT(
      record.m_imgPath,
      testing::ContainsRegex("/18446744073709551615__[0-9]{4}(_[0-9]{2}){5}_0[0-9]{3}.jpg$"));
  EXPECT_EQ(Texture::Decode(AsBytes(*ReadFile(record.m_imgPath)))->Size(), Vector2(90, 160));
}

TEST_F(CrashReportTest, DropsRepeatsHarmlessMessagesAndASecondInTheSameFrame) {
  GetEngine();
  Screen::Open({.width = 16, .height = 16, .headless = true});
  // None of the next four lines makes a record: two are not exceptions, and the exceptions are a
  // disconnection and a time-out.
  Log::Warning("only a warning");
  Log::Error("only an error");
  Log::Exception(Error("the socket disconnected"));
  Log::Exception(TimeoutError("no answer"));
  // This takes the frame's one record, so "same frame" is dropped. In the loop, frame 0 brings
  // "second", which is new, and the other 99 are repeats.
  Log::Write(LogType::Exception, "first");
  Fail("same frame");
  // Two failures that take turns, frame after frame, as a broken table can make them.
  for (int frame = 0; frame < 100; ++frame) Fail(frame % 2 ? "first" : "second");

  EXPECT_THAT(StoredMessages(), ElementsAre("first", "second"));
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("only an error"));
}

// Two failures that take turns while the logger takes each record at once, so that the store
// forgets them as soon as they come.
TEST_F(CrashReportTest, AMessageRecordedInTheLastMinuteIsNotRecordedAgain) {
  LoopbackServer logger;
  logger.Serve(kLoggerPath, {});
  UseLogger(logger.Url());
  GetEngine();
  Screen::Open({.width = 16, .height = 16, .headless = true});
  // Waits for the store to be empty, so that no repeat can be recognised by a record still in it.
  // If nothing was recorded, the store is empty already and the wait ends at once.
  const auto fail_and_deliver = [&](const std::string& message) {
    Fail(message);
    StepSeconds(0.2);
    return StepUntil([&] { return Stored().empty(); });
  };
  // Turn 0 sends "one" and turn 1 "two"; the eight turns after them must send nothing.
  for (int turn = 0; turn < 10; ++turn) ASSERT_TRUE(fail_and_deliver(turn % 2 ? "two" : "one"));
  EXPECT_EQ(logger.Requests().size(), 2);

  // Once the window has passed, the same text counts as new and makes the third request.
  StepSeconds(RecentMessages::kWindow);
  ASSERT_TRUE(fail_and_deliver("one"));
  ASSERT_TRUE(StepUntil([&] { return logger.Requests().size() == 3; }));
  EXPECT_THAT(logger.Requests()[2].body, HasSubstr("&log=one&"));
}

TEST(RecentMessages, ForgetsAMessageAfterAMinuteOrOnceTooManyHaveCome) {
  RecentMessages recent;
  // The caller passes the time in, so the test needs no clock. The window's end is exclusive: at
  // exactly kWindow the message is forgotten.
  recent.Add("first", 0);
  EXPECT_TRUE(recent.Contains("first", RecentMessages::kWindow - 0.1));
  EXPECT_FALSE(recent.Contains("first", RecentMessages::kWindow));
  EXPECT_FALSE(recent.Contains("other", 0));

  // This adds one message more than the limit, which pushes out "message 0" and no other.
  for (std::size_t i = 0; i <= RecentMessages::kMaxRemembered; ++i) {
    recent.Add(fmt::format("message {}", i), 100);
  }
  EXPECT_FALSE(recent.Contains("message 0", 100));
  EXPECT_TRUE(recent.Contains("message 1", 100));
  EXPECT_TRUE(recent.Contains(fmt::format("message {}", RecentMessages::kMaxRemembered), 100));
}

// Most failures name a counter or an id, so that no two are alike. Whatever their texts, a failure
// in every frame makes a few records a minute, and fewer pictures; the next record counts the rest.
TEST_F(CrashReportTest, AFailureWithNewTextEachFrameMakesFewRecordsAndPictures) {
  LoopbackServer logger;
  logger.Serve(kLoggerPath, {});
  UseLogger(logger.Url());
  GetEngine();
  Screen::Open({.width = 16, .height = 16, .headless = true});
  // Each of the 480 frames brings a text not seen before, so the check for repeats stops none of
  // them and only the budget can.
  constexpr int kFrames = 8 * 60;
  for (int frame = 0; frame < kFrames; ++frame) Fail(fmt::format("frame {}", frame));
  StepSeconds(0.2);
  ASSERT_TRUE(StepUntil([&] { return Stored().empty(); }));

  const auto requests = logger.Requests();
  ASSERT_EQ(requests.size(), RecordBudget::kMaxRecords);
  EXPECT_EQ(std::ranges::count_if(requests,
                                  [](const auto& request) {
                                    return rivelane::Contains(request.body, "&screenshot=");
                                  }),
            1);  // At most one every few seconds, and the records came in a burst.
  // The budget goes to the first failures and not to the latest: frames 0 to 9 are sent.
  EXPECT_THAT(requests.back().body, HasSubstr(fmt::format("&log=frame%20{}&", 9)));

  // After a minute the budget has room again. The next record begins its stack with the number
  // left out, which is the 480 failures less those recorded.
  StepSeconds(60);
  Fail("a minute later");
  ASSERT_THAT(StoredMessages(), ElementsAre("a minute later"));
  EXPECT_THAT(Stored()[0].m_stack,
              testing::StartsWith(fmt::format("{} failures were not recorded before this one\n",
                                              kFrames - RecordBudget::kMaxRecords)));
}

TEST_F(CrashReportTest, KeepsTheNewestRecordsAndOnlyTheirScreenshots) {
  GetEngine();
  Screen::Open({.width = 16, .height = 16, .headless = true});
  // Far enough apart for each to be recorded with its screenshot.
  for (int i = 1; i <= 60; ++i) {
    // Sixty failures go into a store that keeps the newest fifty, so "failure 11" is the oldest
    // left.
    Fail(fmt::format("failure {}", i));
    // Two limits share the name kMaxRecords: the budget's sets how many records a window may
    // bring, the list's how many the store holds.
    StepSeconds(RecordBudget::kWindow / RecordBudget::kMaxRecords);
  }

  const auto records = Stored();
  ASSERT_THAT(records, SizeIs(CrashReportInfoList::kMaxRecords));
  EXPECT_EQ(records.front().m_logString, "failure 11");
  EXPECT_EQ(records.back().m_logString, "failure 60");
  // Equal sets prove both directions: a dropped record takes its picture with it, and each record
  // that is kept still has its own.
  std::set<std::string> kept, pictures;
  for (const CrashReportInfo& record : records) kept.insert(record.m_imgPath);
  for (const auto& file : std::filesystem::directory_iterator(Folder())) {
    if (file.path().extension() == ".jpg") pictures.insert(file.path().string());
  }
  EXPECT_EQ(pictures, kept);
}

// After the data folder has moved, the store's paths name the old one, and the pictures they named
// would stay for ever.
TEST_F(CrashReportTest, AtStartPicturesThatNoRecordNamesAreRemoved) {
  const std::string named = Folder() + "named.jpg";
  const std::string moved = Folder() + "moved.jpg";
  const std::string stray = Folder() + "stray.jpg";
  const std::string other = Folder() + "notes.txt";
  for (const std::string& path : {named, moved, stray, other}) ReplaceFile(path, "\xFF\xD8");
  // The second record names a file called moved.jpg, but in another folder. The whole path is
  // compared, so the picture here belongs to no record and goes, while the record itself stays.
  Store({{.m_logString = "here", .m_imgPath = named},
         {.m_logString = "moved", .m_imgPath = "/old/data/Crash/moved.jpg"}});
  // Starting the program loads the store and clears the folder. The notes are no picture and must
  // be left alone.
  GetEngine();

  std::set<std::string> files;
  for (const auto& file : std::filesystem::directory_iterator(Folder())) {
    files.insert(file.path().filename());
  }
  EXPECT_EQ(files, (std::set<std::string>{"CRI.bin", "named.jpg", "notes.txt"}));
  EXPECT_THAT(StoredMessages(), ElementsAre("here", "moved"));
}

// A process may end in the very frame of its failure, before any screenshot: the record is on the
// disk by then. The screenshot's path follows at the end of the frame.
TEST_F(CrashReportTest, ARecordIsStoredAtOnceAndItsScreenshotAtTheEndOfTheFrame) {
  // The child comes first, because a fork is allowed only while this process has no other thread.
  // It exits in the frame of its failure, without the step that would take the screenshot.
  const int signal = InAProcessOfItsOwn([this] {
    GetEngine();
    Step();
    Log::Write(LogType::Exception, "and then the end");
    _exit(EXIT_SUCCESS);
  });
  ASSERT_EQ(signal, 0);
  EXPECT_THAT(Stored(),
              ElementsAre(testing::Field(&CrashReportInfo::m_logString, "and then the end")));

  GetEngine();
  Screen::Open({.width = 16, .height = 16, .headless = true});
  Log::Write(LogType::Exception, "later");
  TakeLogged(LogType::Exception);
  // Still inside the frame: the record is on the disk with an empty path, and the step below fills
  // the path in.
  ASSERT_THAT(StoredMessages(), ElementsAre("and then the end", "later"));
  EXPECT_THAT(Stored()[1].m_imgPath, IsEmpty());
  Step();
  EXPECT_THAT(Stored()[1].m_imgPath, Not(IsEmpty()));
}

// Writing waits for its turn at the folder, which another process may hold for a while. The main
// thread must not wait with it.
TEST_F(CrashReportTest, TheListIsFreeWhileItsFileIsWritten) {
  CrashReportInfoList list;
  list.SetPath(Folder());
  list.CopyFrom({kExample});
  // A lock by flock belongs to the open file, so a second opening of the folder in this same
  // process blocks the save just as another process would.
  const int folder = open(Folder().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(flock(folder, LOCK_EX), 0);
  std::jthread saving([&] { list.Save(); });
  std::this_thread::sleep_for(50ms);  // For the save to reach the folder's lock.

  // Read on another thread with a limit of five seconds, so that a list that is locked during the
  // write makes a failed check and not a test that hangs.
  auto reading = std::async(std::launch::async, [&] { return list.GetFirst(); });
  EXPECT_EQ(reading.wait_for(5s), std::future_status::ready);
  // The unlock must come before the join, because the save cannot finish while the folder is held.
  flock(folder, LOCK_UN);
  close(folder);
  saving.join();
  EXPECT_THAT(Stored(), ElementsAre(kExample));
}

TEST_F(CrashReportTest, AStrangeUserIdIsNeitherTrustedNorAllowedToSteerThePath) {
  // In Lua "\0c" is a null byte and then a "c". The file name keeps "a-b_c" and loses the dots,
  // the slashes and the null byte.
  Run(R"(UserData = {GetUserIDString = function() return "../../a-b_\0c" end})");
  Screen::Open({.width = 16, .height = 16, .headless = true});
  // The two records take their ids from different places: the exception, whose user id is no
  // number, gets 1, and the report sent through Debug gets this 42.
  PlayerPrefs::SetString("ulUserID", "42");
  Config::ServerType = "Dev";
  Fail("boom");
  Debug::SendCrashReportLog("Lobby", "no table {0}", 5);
  TakeLogged(LogType::Error);
  Step();

  const auto records = Stored();
  ASSERT_THAT(records, SizeIs(2));
  EXPECT_EQ(records[0].m_pkLand, 1);
  EXPECT_EQ(records[0].m_serverType, "Dev");
  EXPECT_THAT(records[0].m_imgPath, testing::StartsWith(Folder() + "a-b_c__"));
  EXPECT_EQ(records[1].m_pkLand, 42);
  EXPECT_EQ(records[1].m_logType, LogType::Log);
  EXPECT_THAT(records[1].m_logString, HasSubstr("Lobby::<Err>no table 5"));
}

TEST_F(CrashReportTest, ReportsGoOnAfterAScreenshotFailsOrIsStopped) {
  // Half of a single pixel is no picture at all, so the screenshot fails. The record must stay,
  // and the failures after it must still be recorded.
  GetEngine();
  Screen::Open({.width = 1, .height = 1, .headless = true});
  Fail("too small to halve");
  Log::Write(LogType::Exception, "stopped");
  // This ends the coroutine that waits for the end of the frame, so the picture for "stopped" is
  // not taken.
  CrashReportSystem::Get()->StopAllCoroutines();
  // Logged from another thread and joined at once, so the message has come before the frame goes
  // on.
  std::jthread([] { Log::Write(LogType::Exception, "from a worker"); }).join();
  TakeLogged(LogType::Exception);
  Step();

  EXPECT_THAT(StoredMessages(), ElementsAre("too small to halve", "stopped", "from a worker"));
  EXPECT_THAT(Stored(), testing::Each(testing::Field(&CrashReportInfo::m_imgPath, IsEmpty())));
}

// Not inlined, so that it has a frame of its own in the trace.
[[gnu::noinline]] void FailFatally() { throw FormatError("fatal"); }

TEST_F(CrashReportTest, AFailureThatEndsTheProcessIsSavedFirst) {
  const int signal = InAProcessOfItsOwn([this] {
    GetEngine();
    Config::ServerType = "Beta";
    Step();
    // Nothing catches an exception that leaves a thread's function, so the runtime calls
    // std::terminate and the process ends with SIGABRT. There is no later frame, so the record has
    // to be written on the way down, and without a picture.
    std::thread(FailFatally).join();
  });

  EXPECT_EQ(signal, SIGABRT);
  ASSERT_THAT(Stored(), SizeIs(1));
  const CrashReportInfo record = Stored()[0];
  // The text names the sender and the exception, then a trace that must mention this source file,
  // and last that the process was ending.
  EXPECT_THAT(record.m_logString,
              testing::MatchesRegex("Sender .*\nException : fatal\n.*crash_report_test.*\n"
                                    "Runtime terminating: True"));
  EXPECT_EQ(record.m_serverType, "B");
  EXPECT_EQ(record.m_appVer, "3.13.2");
  EXPECT_EQ(record.m_imgPath, "");
}

TEST_F(CrashReportTest, AReportMadeWhileTheLoggerIsDownSurvivesAKillAndIsDelivered) {
  const int signal = InAProcessOfItsOwn([this] {
    UseLogger("http://127.0.0.1:1");
    Fail("before the kill");
    StepSeconds(0.2);
    // TakeLogged empties the log, so what it showed is remembered here.
    bool failed = false;  // Once, at least.
    if (StepUntil([&] {
          for (const auto& line : TakeLogged(LogType::Warning)) {
            failed |= rivelane::Contains(line, "it waits");
          }
          return failed;
        })) {
      // SIGKILL runs no handler, so whatever the parent finds was on the disk before. Had the
      // warning not come, the child would exit by itself and the check for the signal would fail.
      raise(SIGKILL);
    }
  });
  ASSERT_EQ(signal, SIGKILL);
  ASSERT_THAT(Stored(), SizeIs(1));
  // Read before the delivery, which removes the picture along with its record.
  const std::string jpeg = ReadFile(Stored()[0].m_imgPath).value();
  EXPECT_EQ(Texture::Decode(AsBytes(jpeg))->Size(), Vector2(360, 640));

  // The parent now plays the next start of the program: its reporter finds the child's record and
  // sends it.
  LoopbackServer logger;
  logger.Serve(kLoggerPath, {});
  UseLogger(logger.Url());
  StepSeconds(0.2);
  ASSERT_TRUE(StepUntil([&] { return Stored().empty(); }));

  ASSERT_THAT(logger.Requests(), SizeIs(1));
  auto request = logger.Requests()[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.headers["content-type"], "application/x-www-form-urlencoded;charset=utf-8");
  EXPECT_THAT(request.body, HasSubstr("&log=before%20the%20kill&"));
  // The picture goes last in the form, as Base64 and then escaped, since Base64 uses "+", "/" and
  // "=".
  EXPECT_TRUE(request.body.ends_with(
      "&screenshot=" + CrashReportInfo::EscapeUri(ToBase64(AsBytes(jpeg))) + "&"));
}

TEST(CrashReportSender, WaitsTwiceAsLongAfterEachFailureUpToFiveMinutes) {
  double delay = 0;
  std::vector<double> delays(11);
  // Each result is fed back in: 0 gives 1, which then doubles. After 256 would come 512, which the
  // cap makes 300.
  for (double& next : delays) next = delay = CrashReportSender::NextDelay(delay);
  EXPECT_THAT(delays, ElementsAre(1, 2, 4, 8, 16, 32, 64, 128, 256, 300, 300));
}

// A logger that fails now and then, or turns a record down as a misplaced logger or a proxy would,
// is asked again later, and not again and again about one record while the others wait.
TEST_F(CrashReportTest, SendsOldestFirstAndRetriesAFailureLaterWhileTheOthersGo) {
  const std::string picture = Folder() + "shot.jpg";
  ReplaceFile(picture, "\xFF\xD8");
  // The order counts, as the oldest goes first. None of the records has a time, and the last has a
  // picture to delete.
  Store({{.m_logString = "old"},
         {.m_logString = "new"},
         {.m_logString = "turned down", .m_imgPath = picture}});
  // The logger fails "old" twice and turns the third record down once. The counters stand after
  // "&&", so only a request about their own record uses them up.
  int failures = 2;
  int refusals = 1;
  LoopbackServer logger;
  logger.Route(kLoggerPath, [&](const LoopbackServer::Request& request) {
    if (request.body.find("log=turned%20down&") != std::string::npos && refusals-- > 0) {
      return LoopbackServer::Reply{404};
    }
    const bool fail = request.body.find("log=old&") != std::string::npos && failures-- > 0;
    return LoopbackServer::Reply{fail ? 500 : 200};
  });
  const auto bodies = [&] {
    std::vector<std::string> logs;
    for (const auto& request : logger.Requests()) logs.push_back(request.body);
    return logs;
  };
  std::vector<std::string> warnings;
  // Lines are moved out of the log and collected, since taking them empties it. A line that came
  // during an earlier wait therefore still counts in a later one.
  const auto warned = [&](std::string_view text, int times = 1) {
    return StepUntil([&] {
      for (std::string& line : TakeLogged(LogType::Warning)) warnings.push_back(std::move(line));
      return std::ranges::count_if(warnings, [&](const auto& line) {
               return rivelane::Contains(line, text);
             }) >= times;
    });
  };

  // "new" goes while the others wait, however long their clock stands still.
  UseLogger(logger.Url());
  StepSeconds(0.2);
  ASSERT_TRUE(warned("(status 500); it waits 1 s"));
  ASSERT_TRUE(warned("(status 404); it waits 1 s"));
  ASSERT_TRUE(StepUntil([&] { return Stored().size() == 2; }));
  EXPECT_THAT(StoredMessages(), ElementsAre("old", "turned down"));
  EXPECT_TRUE(std::filesystem::exists(picture));
  // Half a second of real time in which the test's clock hardly moves: a retry that ran on real
  // frames would show up as extra requests.
  const auto deadline = std::chrono::steady_clock::now() + 500ms;
  ASSERT_TRUE(StepUntil([&] { return std::chrono::steady_clock::now() > deadline; }));
  EXPECT_THAT(bodies(), Mention("log=old&", "log=new&", "log=turned%20down&"));

  // Just past the first wait of 1 s. "old" fails again and now waits 2 s, while the other record
  // is taken and its picture deleted.
  StepSeconds(1.1);
  ASSERT_TRUE(warned("it waits 2 s"));
  ASSERT_TRUE(StepUntil([&] { return Stored().size() == 1; }));
  EXPECT_FALSE(std::filesystem::exists(picture));
  // Past the second wait; the third attempt for "old" succeeds.
  StepSeconds(2.1);
  ASSERT_TRUE(StepUntil([&] { return Stored().empty(); }));
  // In order: "old" fails, "new" is taken, the third is turned down, "old" fails again, the third
  // is taken, and "old" is taken.
  EXPECT_THAT(bodies(), Mention("log=old&", "log=new&", "log=turned%20down&", "log=old&",
                                "log=turned%20down&", "log=old&"));
  // The records were stored without a time, yet the form carries one, of the shape 2024-05-01
  // 10:00:00.
  EXPECT_THAT(bodies()[0], testing::ContainsRegex("&occurred=2[-0-9]{9} [:0-9]{8}&"));

  // A later report wakes the sender again.
  Fail("later");
  StepSeconds(0.2);
  // Six requests came before, so this record makes the seventh.
  ASSERT_TRUE(StepUntil([&] { return Stored().empty() && logger.Requests().size() == 7; }));
  EXPECT_THAT(bodies().back(), HasSubstr("log=later&"));
}

// A record is delivered only where its whole form arrived and was taken: a redirect posts the form
// again, or fails as any refusal does.
TEST_F(CrashReportTest, ARedirectedRecordIsPostedAgainOrKept) {
  // The texts are written as they appear in the form, so that they can be searched for there; %20
  // becomes a space again when the records are made.
  const struct {
    const char* log;
    LoopbackServer::Reply reply;
    bool delivered;
  } cases[] = {
      {"moved", {301, "", {{"Location", "/elsewhere"}}}, true},
      {"found", {302, "", {{"Location", "/elsewhere"}}}, true},
      {"temporary", {307, "", {{"Location", "/elsewhere"}}}, true},
      {"permanent", {308, "", {{"Location", "/elsewhere"}}}, true},
      {"no%20content", {204}, true},
      {"see%20other", {303, "", {{"Location", "/elsewhere"}}}, false},
      {"bare", {302}, false},
      {"not%20modified", {304}, false},
  };
  std::vector<CrashReportInfo> records;
  for (const auto& each : cases)
    records.push_back({.m_logString = ReplaceAll(each.log, "%20", " ")});
  Store(records);
  LoopbackServer logger;
  // All records go to one address, so the reply is chosen by the text in the form.
  logger.Route(kLoggerPath, [&](const LoopbackServer::Request& request) {
    for (const auto& [log, reply, delivered] : cases) {
      if (rivelane::Contains(request.body, fmt::format("&log={}&", log))) return reply;
    }
    return LoopbackServer::Reply{500};
  });
  logger.Serve("/elsewhere", {});
  UseLogger(logger.Url());
  StepSeconds(0.2);
  std::vector<std::string> warnings;
  // Each record taken leaves the store and each one refused adds a warning, so the two counts meet
  // only when all are settled: of eight records five are taken, which leaves three stored and
  // three warnings.
  ASSERT_TRUE(StepUntil([&] {
    for (std::string& line : TakeLogged(LogType::Warning)) {
      if (rivelane::Contains(line, "it waits 1 s")) warnings.push_back(std::move(line));
    }
    return Stored().size() == warnings.size();  // Each record has been either taken or refused.
  }));

  EXPECT_THAT(StoredMessages(), ElementsAre("see other", "bare", "not modified"));
  EXPECT_THAT(warnings,
              Mention("status 200, but the form did not reach it", "status 302", "status 304"));
  // Keyed by the body, so that a form and its second posting can be matched. The value is the
  // request's method.
  std::map<std::string, std::string> posted, followed;
  for (const auto& request : logger.Requests()) {
    (request.target == "/elsewhere" ? followed : posted)[request.body] = request.method;
  }
  for (const auto& [log, reply, delivered] : cases) {
    const auto form = std::ranges::find_if(posted, [&](const auto& each) {
      return rivelane::Contains(each.first, fmt::format("&log={}&", log));
    });
    ASSERT_NE(form, posted.end()) << log;
    // A 204 is taken without a redirect, so nothing follows it.
    if (delivered && reply.status != 204) {
      EXPECT_EQ(followed[form->first], "POST") << log;
    }
  }
  // After a 303 the client asks again with GET and no body, which makes the fifth entry, under an
  // empty key. The answer is 200, but the record must be kept.
  EXPECT_THAT(followed, SizeIs(5));  // Four posted again, and a GET without the form.
}

// For the log: what became of an upload that failed, in words.
TEST(Downloader, SaysHowAnUploadFailed) {
  LoopbackServer logger;
  // This path accepts the request and leaves it unanswered, so only the time-out can end it.
  logger.Hold("/silent");
  logger.Serve("/missing", {.status = 404});
  const struct {
    std::string url;
    std::chrono::milliseconds time_out;
    testing::Matcher<std::string> failure;
  } cases[] = {
      {logger.Url("/silent"), 200ms, "no answer within 0.2 s"},
      {logger.Url("/missing"), Downloader::kPostTimeOut, "status 404"},
      {"ftp://127.0.0.1/", Downloader::kPostTimeOut, HasSubstr("ftp")},
  };
  for (const auto& [url, time_out, failure] : cases) {
    // The result arrives through a callback; the promise makes the test wait for it before the
    // next case.
    std::promise<std::string> told;
    const auto upload = Downloader::DownloadWebAsync(
        url,
        [&](bool success, const Downloader::RequestSet& set, const std::any&) {
          told.set_value(success ? "success" : set.m_failure);
        },
        Downloader::HttpParamList{}, {}, time_out);
    EXPECT_THAT(told.get_future().get(), failure) << url;
  }
}

// The store is a file on the phone, and a path in it is no order to read whatever it names: only a
// picture of ours goes to the logger, and nothing that could stall the sender or fill its memory.
TEST_F(CrashReportTest, OnlyAPictureOfOursGoesWithItsRecord) {
  namespace fs = std::filesystem;
  const std::string ours = Folder() + "ours.jpg";
  // Two bytes are enough here: the test compares what is sent with the file and does not decode
  // it.
  ReplaceFile(ours, "\xFF\xD8");
  const std::string elsewhere = folder_.Write("data/elsewhere.jpg", "not ours").string();
  const std::string huge = Folder() + "huge.jpg";
  ReplaceFile(huge, "");
  // One byte over the limit, made by setting the size and not by writing the content.
  fs::resize_file(huge, kMaxScreenshotBytes + 1);
  const std::string pipe = Folder() + "pipe.jpg";
  // Opening a pipe to read blocks until someone writes to it, which would hold up the sender.
  ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
  // The name and the folder are right, but the link leads to a file outside.
  const std::string link = Folder() + "link.jpg";
  fs::create_symlink(elsewhere, link);
  const std::string folder = Folder() + "folder.jpg";
  fs::create_directory(folder);
  fs::create_directories(folder_.Path() / "data/sub");
  // Read as text, "sub/../elsewhere.jpg" stays in the crash folder. The file system follows the
  // link first, and ".." then leads to the data folder, where the file exists.
  fs::create_directory_symlink(folder_.Path() / "data/sub", Folder() + "sub");

  // The store file is in the right folder but is no picture, and the last path names nothing.
  const std::vector<std::string> refused{elsewhere,
                                         Folder() + "../elsewhere.jpg",
                                         Folder() + "sub/../elsewhere.jpg",
                                         Folder() + "CRI.bin",
                                         "/dev/zero",
                                         huge,
                                         pipe,
                                         link,
                                         folder,
                                         Folder() + "gone.jpg"};
  // The one good record comes first, so request i belongs to refused[i - 1] below.
  std::vector<CrashReportInfo> records{{.m_logString = "ours", .m_imgPath = ours}};
  for (const std::string& path : refused)
    records.push_back({.m_logString = path, .m_imgPath = path});
  Store(records);
  LoopbackServer logger;
  logger.Serve(kLoggerPath, {});
  UseLogger(logger.Url());
  StepSeconds(0.2);
  ASSERT_TRUE(StepUntil([&] { return Stored().empty(); }));

  const auto requests = logger.Requests();
  ASSERT_THAT(requests, SizeIs(records.size()));
  EXPECT_TRUE(requests[0].body.ends_with(
      "&screenshot=" + CrashReportInfo::EscapeUri(ToBase64(AsBytes("\xFF\xD8"))) + "&"));
  // A refused picture does not hold its record back: the form goes without the field.
  for (std::size_t i = 1; i < requests.size(); ++i) {
    EXPECT_THAT(requests[i].body, Not(HasSubstr("screenshot="))) << refused[i - 1];
  }
  std::vector<std::string> warnings;
  for (const std::string& line : TakeLogged(LogType::Warning)) {
    if (rivelane::Contains(line, "goes without its screenshot")) warnings.push_back(line);
  }
  EXPECT_THAT(warnings, SizeIs(refused.size()));
  // Delivery deletes a record's picture, and that must not reach a file outside the folder.
  EXPECT_TRUE(fs::exists(elsewhere));
}

// Where the crash folder should be, a link leads out of the data folder: nothing is read or
// deleted through it.
TEST_F(CrashReportTest, ALinkInPlaceOfTheCrashFolderIsNotFollowed) {
  namespace fs = std::filesystem;
  // No record names this picture, so the cleaning at the start would delete it if it went through
  // the link.
  const fs::path holiday = folder_.Write("photos/holiday.jpg", "\xFF\xD8");
  fs::create_directories(Options().data_folder);
  fs::create_directory_symlink(holiday.parent_path(), Options().data_folder / "Crash");
  GetEngine();

  EXPECT_TRUE(fs::exists(holiday));
  EXPECT_THAT(TakeLogged(LogType::Error),
              AllOf(SizeIs(2), testing::Each(HasSubstr("Crash: it is a link or no folder"))));
}

// A planted store of a few megabytes could unpack to gigabytes at start.
TEST_F(CrashReportTest, AStoreThatWouldUnpackPastItsCapIsDamaged) {
  // The text alone is as long as the cap, and the tags take it over. A single repeated letter
  // packs very small, so the size of the file gives no warning.
  const std::string xml = "<CrashReportInfoList><CrashReportInfo><m_logString>" +
                          std::string(CrashReportInfoList::kMaxStoreBytes, 'x') +
                          "</m_logString></CrashReportInfo></CrashReportInfoList>";
  ReplaceFile(Folder() + "CRI.bin", AsText(Compressor::ZipString(xml)));
  CrashReportInfoList list;
  list.SetPath(Folder());

  // The message says that the block "would" unpack to more: the size is judged before the content
  // is unpacked.
  list.Load();
  EXPECT_EQ(list.GetFirst(), nullptr);
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("damaged block: it would unpack to more"));
}

// A failure may quote a long text, as a bundle's name in its error. Whatever fills the store, the
// next start must read it back: a record keeps the start of each long text, and says what it cut.
TEST_F(CrashReportTest, AStoreFullOfTheLongestRecordsReadsBack) {
  std::string message;
  while (message.size() < (std::size_t{3} << 19)) message += "é";
  // "&" is the byte that costs most in the store's text.
  const std::string fact(std::size_t{64} << 10, '&');
  // The message is 1.5 MiB and the stack 512 KiB. In XML each "&" becomes "&amp;", five bytes for
  // one.
  const CrashReportInfo longest{.m_serverType = fact,
                                .m_device = fact,
                                .m_osVer = fact,
                                .m_appVer = fact,
                                .m_logString = message,
                                .m_stack = std::string(std::size_t{1} << 19, '&'),
                                .m_logType = LogType::Exception,
                                .m_imgPath = fact};
  CrashReportInfoList list;
  list.SetPath(Folder());
  // Each record is an object of its own, and the list is filled to its limit, which makes the
  // largest store that can arise.
  for (std::size_t i = 0; i < CrashReportInfoList::kMaxRecords; ++i) {
    list.AddItem(std::make_shared<CrashReportInfo>(longest));
  }
  list.Save();

  // A fresh list, as at the next start, so nothing can come from memory.
  CrashReportInfoList next;
  next.SetPath(Folder());
  next.Load();

  const auto records = next.GetAll();
  ASSERT_THAT(records, SizeIs(CrashReportInfoList::kMaxRecords));
  const std::string& kept = records.back()->m_logString;
  EXPECT_LE(kept.size(), CrashReportInfo::kMaxTextBytes);
  // The note about the cut begins with a line break and a bracket, and neither is in the message,
  // so this finds where the kept text ends.
  const std::size_t cut = kept.rfind("\n[");
  ASSERT_NE(cut, std::string::npos);
  // Each "é" is two bytes, so characters begin at even places and an odd cut would leave half of
  // one.
  EXPECT_EQ(cut % 2, 0U) << "a character is cut in two";
  EXPECT_EQ(kept.substr(0, cut), message.substr(0, cut));
  // The note counts bytes, not characters, and counts from the place of the cut.
  EXPECT_EQ(kept.substr(cut), fmt::format("\n[{} more bytes cut]", message.size() - cut));
  EXPECT_THAT(records.back()->m_stack, testing::EndsWith(" more bytes cut]"));
  EXPECT_LE(records.back()->m_device.size(), CrashReportInfo::kMaxFactBytes);
  // The same long failure is still known for a repeat.
  EXPECT_TRUE(next.Contains(message));
}

// Whatever a script does to the host object, the reporter on it lives as long as the process: its
// budget and its count carry over a soft restart, and every record reaches the logger.
struct HostObjectAttempt {
  // Becomes part of the test's name, so it may hold only letters and digits.
  const char* name;
  const char* script;
  // Whether the script must raise an error. Where it is false, the script has to run through and
  // the reporter must still be whole.
  bool refused = true;

  // GoogleTest prints the parameter with this when a case fails.
  friend std::ostream& operator<<(std::ostream& out, const HostObjectAttempt& attempt) {
    return out << attempt.script;
  }
};

class WhatScriptsDoToTheHostObject : public CrashReportTest,
                                     public testing::WithParamInterface<HostObjectAttempt> {};

// The budget is used up before the script runs, so a reporter that was replaced or reset would
// give itself away by sending more than kMaxRecords, or by a wrong count of failures left out.
TEST_P(WhatScriptsDoToTheHostObject, IsRefusedAndLeavesTheReporterWhole) {
  LoopbackServer logger;
  logger.Serve(kLoggerPath, {});
  UseLogger(logger.Url());
  GetEngine();
  Screen::Open({.width = 16, .height = 16, .headless = true});
  // Moving the clock starts the sending. The empty store alone would not do, since it is empty
  // before the first record as well.
  const auto delivered = [&](std::size_t count) {
    StepSeconds(0.2);
    return StepUntil([&] { return Stored().empty() && logger.Requests().size() >= count; });
  };
  constexpr int kHeldBackBefore = 5;
  // Five failures more than the budget allows, so that there is already a count to lose.
  for (std::size_t i = 0; i < RecordBudget::kMaxRecords + kHeldBackBefore; ++i) {
    Fail(fmt::format("before {}", i));
  }
  ASSERT_TRUE(delivered(RecordBudget::kMaxRecords));

  const HostObjectAttempt& attempt = GetParam();
  // The refusal must be an error that the script itself can catch, with this wording.
  Run(attempt.refused
          ? fmt::format(R"(expect_error("lives as long as the process", function() {} end))",
                        attempt.script)
          : attempt.script);
  Step();
  // No budget is left, so this adds one to the count of failures left out.
  Fail("between");
  // The restart replaces the scripts' world but not the host object, and the budget on it must not
  // begin again.
  Run("Ostrand.Platform.Restart()");
  Step(2);
  constexpr int kFramesAfter = 60;
  for (int frame = 0; frame < kFramesAfter; ++frame) Fail(fmt::format("after {}", frame));
  ASSERT_TRUE(delivered(RecordBudget::kMaxRecords));
  // The 60 failures after the restart have sent nothing.
  EXPECT_EQ(logger.Requests().size(), RecordBudget::kMaxRecords);

  StepSeconds(RecordBudget::kWindow);
  Fail("a minute later");
  ASSERT_TRUE(delivered(RecordBudget::kMaxRecords + 1));
  const auto requests = logger.Requests();
  ASSERT_EQ(requests.size(), RecordBudget::kMaxRecords + 1);
  EXPECT_THAT(requests.back().body, HasSubstr("&log=a%20minute%20later&"));
  // The count spans the restart: 5 before the script, 1 between and 60 after it make 66.
  EXPECT_THAT(
      requests.back().body,
      HasSubstr(CrashReportInfo::EscapeUri(fmt::format(
          "{} failures were not recorded before this one\n", kHeldBackBefore + 1 + kFramesAfter))));
  // One picture from the first burst and one with the last record, a window later.
  EXPECT_EQ(std::ranges::count_if(requests,
                                  [](const auto& request) {
                                    return rivelane::Contains(request.body, "&screenshot=");
                                  }),
            2);
}

// The first argument, the prefix, is left empty, and the function at the end names each case.
INSTANTIATE_TEST_SUITE_P(
    , WhatScriptsDoToTheHostObject,
    testing::Values(
        HostObjectAttempt{"Destroy", "Engine.Object.Destroy(Ostrand.App.Self.gameObject)"},
        HostObjectAttempt{"DestroyImmediate",
                          "Engine.Object.DestroyImmediate(Ostrand.App.Self.gameObject)"},
        HostObjectAttempt{"DestroyTheApp", "Engine.Object.Destroy(Ostrand.App.Self)"},
        // The components are the transform, the App and then the reporter.
        HostObjectAttempt{"DestroyTheReporter",
                          "Engine.Object.Destroy(Ostrand.App.Self.gameObject:"
                          "GetComponentsInChildren(Engine.Component)[3])"},
        HostObjectAttempt{"Deactivate", "Ostrand.App.Self.gameObject:SetActive(false)"},
        // A scene load would take it with its new parent.
        HostObjectAttempt{"GiveItAParent",
                          "Ostrand.App.Self.transform:SetParent(Engine.GameObject().transform)"},
        // What a script added there is its own.
        HostObjectAttempt{"DestroyWhatAScriptAdded",
                          "Engine.Object.DestroyImmediate("
                          "Ostrand.App.Self.gameObject:AddComponent(Engine.LayoutElement))",
                          false},
        // Without Self, the reloaded scene's App must still know that there is a host.
        HostObjectAttempt{"ForgetItAndLoadMain", "Ostrand.App.Self = nil Engine.Scene.Load('Main')",
                          false}),
    [](const auto& attempt) { return std::string(attempt.param.name); });

TEST_F(CrashReportTest, QuittingDoesNotWaitForAnUploadAndKeepsItsRecord) {
  Store({kExample});
  LoopbackServer logger;
  logger.Hold(kLoggerPath);
  UseLogger(logger.Url());
  StepSeconds(0.2);
  // Waits until the request has reached the server, so that the upload is really under way when
  // the program ends.
  ASSERT_TRUE(StepUntil([&] { return !logger.Requests().empty(); }));

  const auto before = std::chrono::steady_clock::now();
  // Ends the program as a quit does. The limit of 10 s below is under the upload's time-out, so a
  // quit that waited for the upload would go over it.
  program_.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10))
      << "the upload's own time-out is 15 s";
  // No answer came, so the record must be there for the next start to send.
  EXPECT_THAT(Stored(), ElementsAre(kExample));
}

}  // namespace
}  // namespace rivelane
