#include "foundation/credentials/local_storage.h"

#include <climits>
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/files.h"
#include "base/settings.h"
#include "foundation/credentials/aes2.h"
#include "foundation/credentials/lstorage.h"
#include "foundation/credentials/safe_key_generator.h"
#include "support/engine_test.h"

namespace {

// Set in a child process, to end it right after that many renames, or to refuse the renames into
// folders whose path holds the text, as a read-only folder would.
int renames_before_kill = 0;
std::string_view refused_folder;

}  // namespace

// Every rename of this binary comes here, the store's among them.
extern "C" int renameat(int from_folder, const char* from, int to_folder, const char* to) noexcept {
  if (!refused_folder.empty()) {
    // The folder's path, as the store's own descriptor for it leads there.
    char folder[PATH_MAX] = "";
    const std::string link = "/proc/self/fd/" + std::to_string(to_folder);
    if (to_folder != AT_FDCWD && readlink(link.c_str(), folder, sizeof folder - 1) < 0) {
      folder[0] = '\0';
    }
    if (fmt::format("{}/{}", folder, to).find(refused_folder) != std::string::npos) {
      errno = EROFS;
      return -1;
    }
  }
  const int result = static_cast<int>(syscall(SYS_renameat2, from_folder, from, to_folder, to, 0));
  if (result == 0 && renames_before_kill > 0 && --renames_before_kill == 0) kill(getpid(), SIGKILL);
  return result;
}

extern "C" int rename(const char* from, const char* to) noexcept {
  return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace rivelane {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

// Runs `run` in a process of its own, as another start of the program, and gives what it gave;
// nothing if that process was killed.
std::optional<std::string> InAnotherRun(const std::function<std::string()>& run) {
  int answer[2];
  EXPECT_EQ(pipe(answer), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(answer[0]);
    const std::string text = run();
    _exit(write(answer[1], text.data(), text.size()) == ssize_t(text.size()) ? 0 : 1);
  }
  close(answer[1]);
  std::string text;
  for (char c = 0; read(answer[0], &c, 1) == 1;) text += c;
  close(answer[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) return std::nullopt;
  EXPECT_EQ(status, 0);
  return text;
}

std::string StoredLogin() {
  return LocalStorage::GetValue("szID") + "/" + LocalStorage::GetValue("szPWD");
}

class LocalStorageTest : public EngineTest {
 protected:
  LocalStorageTest() { Settings::MergeFile(Options().resource_folders[0] / "settings.json"); }

  std::string FileOf(int copy) const {
    return Options().data_folder.string().append(LocalStorage::FILE_PATH[copy]);
  }

  void WriteCopy(int copy, std::string_view plain_text) const {
    ReplaceFile(FileOf(copy), Des::instance().Encrypt(plain_text) + "#$$#trash\n");
  }

  // A copy as the next run would find it.
  LStorage Reloaded(int copy) const {
    LStorage storage;
    storage.Init("any key", "", FileOf(copy), "");
    return storage;
  }
};

std::string OutputOf(const std::string& command) {
  FILE* const pipe = popen(command.c_str(), "r");
  std::string output;
  for (int c = 0; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
  EXPECT_EQ(pclose(pipe), 0) << command;
  return output;
}

TEST_F(LocalStorageTest, EachCopyOpensWithOpenSslUnderTheDerivedKey) {
  using namespace std::string_view_literals;
  WriteResource("TrashLocalData/Trash_0.txt", "t\0r\r\na#$$#s@%%@h"sv);
  LocalStorage::SetLogin("someone", "old");
  LocalStorage::SetLogin("  플레이어 ", "s3cret");
  EXPECT_EQ(LocalStorage::GetValue("szID"), "플레이어");

  const AES2::Key key =
      AES2::PLAES2GetSiteCodePVKey(Settings::GetText("credentials.site_code"), "");
  for (int copy = 0; copy < LocalStorage::MAX_TYPE; ++copy) {
    const std::string line = ReadFile(FileOf(copy)).value();
    const auto cipher =
        folder_.Write("cipher", AsText(AES2::hex2Byte(line.substr(0, line.find('#')))));
    EXPECT_EQ(OutputOf(fmt::format("openssl enc -d -aes-256-ecb -K {} -in '{}'",
                                   AES2::byte2Hex(key), cipher.string())),
              "szID$%%$플레이어@%%@szPWD$%%$s3cret@%%@");
    EXPECT_EQ(fs::status(FileOf(copy)).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
  }
  EXPECT_THAT(*ReadFile(FileOf(0)), testing::MatchesRegex("[0-9A-F]{96}#\\$\\$#trash\n"));
  EXPECT_THAT(TakeLogged(LogType::Log), IsEmpty());
}

TEST_F(LocalStorageTest, AValueIsReadOnlyIfAllThreeCopiesAgree) {
  WriteCopy(0, "same$%%$1@%%@lost$%%$2@%%@differs$%%$a@%%@empty$%%$@%%@");
  WriteCopy(1, "same$%%$1$%%$x@%%@@%%@same$%%$later@%%@differs$%%$a@%%@damage@%%@lost$%%$2@%%@");
  WriteCopy(2, "same$%%$1@%%@lost$%%$2@%%@differs$%%$A@%%@");

  EXPECT_EQ(LocalStorage::GetValue("same"), "1");
  for (const char* field : {"lost", "differs", "empty"})
    EXPECT_EQ(LocalStorage::GetValue(field), "");
  EXPECT_THAT(TakeLogged(LogType::Log), Mention("GetValue - Not Exist Data 1 field::lost",
                                                "GetValue - INVALID_DATA 2 field::differs",
                                                "GetValue - Not Exist Data 0 field::empty"));

  LocalStorage::SetValue("differs", "b");
  EXPECT_EQ(LocalStorage::GetValue("differs"), "b");
}

TEST_F(LocalStorageTest, DamagedFilesReadAsMissingValues) {
  const std::string sound = Des::instance().Encrypt("n$%%$2.5@%%@");
  for (const std::string& content : {std::string(), std::string("\n"), sound.substr(2),
                                     "XY" + sound, "\n" + sound, std::string(64, '\0')}) {
    ReplaceFile(FileOf(0), content);
    EXPECT_THROW(Reloaded(0).GetStr("n"), KeyNotFoundError);
  }
  ReplaceFile(FileOf(0), sound + "\r\nanother line");
  EXPECT_EQ(Reloaded(0).GetS32("n"), 2);
}

TEST_F(LocalStorageTest, RefusesWhatWouldNotReadBackBeforeAnythingChanges) {
  const std::pair<const char*, const char*> entries[] = {
      {"k", "a#$$#b"}, {"k", "a@%%@b"}, {"k$%%$", "v"}, {"k", "ends in @%% "}, {"k$%%", "v"}};
  for (const auto& [key, value] : entries) {
    EXPECT_THROW(LocalStorage::SetValue(key, value), ArgumentError) << key << value;
  }
  EXPECT_THROW(LocalStorage::SetLogin("someone", "pass$%%$word"), ArgumentError);
  EXPECT_EQ(LocalStorage::GetValue("szID"), "");
  EXPECT_FALSE(fs::exists(FileOf(0)));
}

TEST_F(LocalStorageTest, ASaveThatFailsIsLoggedAndLeavesTheOldFiles) {
  LocalStorage::SetValue("szID", "someone");
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit full_disk{.rlim_cur = 1 << 16, .rlim_max = RLIM_INFINITY};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full_disk), 0);

  // Stopped before any copy changes, in this run too.
  LocalStorage::SetValue("szPWD", "s3cret" + std::string(1 << 16, '!'));
  const auto errors = TakeLogged(LogType::Error);
  EXPECT_THAT(errors, Mention("File too large"));
  EXPECT_THAT(errors, testing::Each(testing::Not(testing::HasSubstr("s3cret"))));
  EXPECT_EQ(LocalStorage::GetValue("szPWD"), "");

  Settings::Merge(R"({"credentials": {"first_table": "too short"}})", "test");
  LocalStorage::SetValue("szPWD", "short");
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("no key"));
  EXPECT_EQ(LocalStorage::GetValue("szPWD"), "");

  Settings::MergeFile(Options().resource_folders[0] / "settings.json");
  for (int copy = 0; copy < 3; ++copy) EXPECT_EQ(Reloaded(copy).GetStr("szID"), "someone");
}

TEST_F(LocalStorageTest, AMissingTrashResourceDoesNotStopASave) {
  LStorage storage = Reloaded(0);
  storage.SetValue("n", -5);
  storage.Save();
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("is missing"));
  EXPECT_THAT(*ReadFile(FileOf(0)), testing::EndsWith("#$$#\n"));
  EXPECT_EQ(Reloaded(0).GetS64("n"), -5);
}

TEST_F(LocalStorageTest, AProcessKilledWhileWritingLosesNoEarlierField) {
  for (int copy = 0; copy < 3; ++copy) WriteCopy(copy, "szID$%%$someone@%%@");

  for (int run = 0; run < 40; ++run) {
    int writing[2];
    ASSERT_EQ(pipe(writing), 0);
    const pid_t child = fork();
    for (int count = 0; child == 0; ++count) {
      LocalStorage::SetValue("count", std::to_string(count));
      if (count == 0) close(writing[1]);
    }
    close(writing[1]);
    char nothing = 0;
    ASSERT_EQ(read(writing[0], &nothing, 1), 0);
    close(writing[0]);
    // Not a wait: it moves the kill to another point of the writes in each run.
    std::this_thread::sleep_for(std::chrono::microseconds(137 * run));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    for (int copy = 0; copy < 3; ++copy) {
      ASSERT_EQ(Reloaded(copy).GetStr("szID"), "someone");
      ASSERT_NE(Reloaded(copy).Find("count"), nullptr);
    }
  }
}

TEST_F(LocalStorageTest, ALoginIsSavedWholeOrNotAtAllWhereverTheProgramIsKilled) {
  for (int renames = 1; renames < 20; ++renames) {
    fs::remove_all(Options().data_folder);
    for (int copy = 0; copy < 3; ++copy) WriteCopy(copy, "szID$%%$1001@%%@szPWD$%%$pw1@%%@");
    const bool killed = !InAnotherRun([renames] {
      renames_before_kill = renames;
      LocalStorage::SetLogin("2002", "pw2");
      return "";
    });

    const auto next_start = InAnotherRun(StoredLogin);
    EXPECT_THAT(next_start, testing::AnyOf("1001/pw1", "2002/pw2")) << "killed after " << renames;
    EXPECT_EQ(InAnotherRun(StoredLogin), next_start) << "killed after " << renames;
    if (!killed) {
      EXPECT_GT(renames, 1) << "the store wrote no file through rename";
      EXPECT_EQ(next_start, "2002/pw2");
      return;
    }
  }
  FAIL() << "the save never ended";
}

TEST_F(LocalStorageTest, ALoginSavedWhileACopyCannotBeWrittenHoldsAndIsFinishedLater) {
  for (int copy = 0; copy < 3; ++copy) WriteCopy(copy, "szID$%%$1001@%%@szPWD$%%$pw1@%%@");
  const auto read_only = [](const std::function<std::string()>& run) {
    return [run] {
      refused_folder = "/Resources/";
      return run();
    };
  };
  EXPECT_EQ(InAnotherRun(read_only([] {
              LocalStorage::SetLogin("2002", "pw2");
              return StoredLogin();
            })),
            "2002/pw2");
  EXPECT_EQ(Reloaded(1).GetStr("szID"), "1001");
  EXPECT_EQ(InAnotherRun(read_only(StoredLogin)), "2002/pw2");

  EXPECT_EQ(InAnotherRun(StoredLogin), "2002/pw2");
  for (int copy = 0; copy < 3; ++copy) {
    EXPECT_EQ(Reloaded(copy).GetStr("szID"), "2002");
    EXPECT_EQ(Reloaded(copy).GetStr("szPWD"), "pw2");
  }
}

TEST_F(LocalStorageTest, AValueThatWouldNotReadBackIsRefusedAndTheStoreStaysAsItWas) {
  for (int copy = 0; copy < 3; ++copy) {
    WriteResource(fmt::format("TrashLocalData/Trash_{}.txt", copy), "t");
  }
  // A file is the hexadecimal of whole blocks of 16 bytes, one more than the plain text fills,
  // then "#$$#t\n". The login takes 32 bytes of plain text, the note 12 besides its value.
  const std::size_t blocks = (kMaxFileBytes - 6) / 32;
  const std::size_t largest = 16 * blocks - 1 - 32 - 12;

  EXPECT_EQ(InAnotherRun([largest] {
              LocalStorage::SetLogin("1001", "pw1");
              std::string refused;
              for (const std::size_t size : {largest + 1, std::size_t{33} << 20}) {
                try {
                  LocalStorage::SetValue("note", std::string(size, 'x'));
                } catch (const ArgumentError& error) {
                  refused += error.what();
                }
                refused += ";";
              }
              return refused;
            }),
            "the credential store would hold more than the 67108864 bytes that it reads back;"
            "the credential store would hold more than the 67108864 bytes that it reads back;");
  for (int copy = 0; copy < 3; ++copy) EXPECT_EQ(Reloaded(copy).Entries().size(), 2);
  EXPECT_FALSE(fs::exists(Options().data_folder / "Lib/Rules.pending"));

  InAnotherRun([largest] {
    LocalStorage::SetValue("note", std::string(largest, 'x'));
    return "";
  });
  EXPECT_EQ(InAnotherRun([] {
              return fmt::format("{} {}", StoredLogin(), LocalStorage::GetValue("note").size());
            }),
            fmt::format("1001/pw1 {}", largest));
  EXPECT_GT(fs::file_size(FileOf(2)), kMaxFileBytes - 32);
}

TEST_F(LocalStorageTest, ACopyThatCannotBeReadIsLogged) {
  for (int copy = 0; copy < 3; ++copy) WriteCopy(copy, "szID$%%$1001@%%@");
  fs::resize_file(FileOf(1), kMaxFileBytes + 1);
  fs::remove(FileOf(2));
  fs::create_directory(FileOf(2));

  EXPECT_EQ(LocalStorage::GetValue("szID"), "");
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("Vessik.qzv: it holds more than 67108864 bytes",
                                                  "sprash.qzv: it is not a regular file"));
  EXPECT_THAT(TakeLogged(LogType::Log), Mention("GetValue - Not Exist Data 1 field::szID"));
}

TEST_F(LocalStorageTest, WhatStandsInPlaceOfTheJournalIsSetAsideAndTheSaveGoesOn) {
  const fs::path journal = Options().data_folder / "Lib/Rules.pending";
  const fs::path aside = journal.string() + ".damaged";
  const std::pair<std::function<void()>, fs::file_type> cases[] = {
      {[&] { fs::create_directories(journal); }, fs::file_type::not_found},
      {[&] { folder_.Write("data/Lib/Rules.pending/kept", "kept"); }, fs::file_type::directory},
      {[&] { ASSERT_EQ(mkfifo(journal.c_str(), 0600), 0); }, fs::file_type::fifo},
  };
  for (const auto& [plant, set_aside] : cases) {
    fs::remove_all(Options().data_folder);
    for (int copy = 0; copy < 3; ++copy) WriteCopy(copy, "szID$%%$1001@%%@szPWD$%%$pw1@%%@");
    plant();

    EXPECT_EQ(InAnotherRun([] {
                LocalStorage::SetLogin("2002", "pw2");
                return StoredLogin();
              }),
              "2002/pw2");
    EXPECT_EQ(InAnotherRun(StoredLogin), "2002/pw2");
    EXPECT_FALSE(fs::exists(fs::symlink_status(journal)));
    EXPECT_EQ(fs::symlink_status(aside).type(), set_aside);
    if (set_aside == fs::file_type::directory) {
      EXPECT_EQ(ReadFile(aside / "kept"), "kept");
    }
  }
}

// A link in the data folder leads nowhere: what it leads to is neither read nor written.
TEST_F(LocalStorageTest, NothingOutsideTheDataFolderIsReachedThroughALink) {
  const fs::path data = Options().data_folder;
  const fs::path outside = folder_.Path() / "outside";
  const auto outside_files = [&] {
    std::map<std::string, std::string> files;
    for (const auto& file : fs::recursive_directory_iterator(outside)) {
      if (file.is_regular_file()) files[file.path()] = ReadFile(file.path()).value();
    }
    return files;
  };
  const std::string outside_login =
      Des::instance().Encrypt("szID$%%$outside@%%@szPWD$%%$pw@%%@") + "#$$#trash\n";
  // The link, where it leads, and what is read: by a run at its start and after it saves a login
  // (it keeps what it could not write), and by the next start (which finishes from the journal
  // what the copies could not take).
  const std::tuple<const char*, const char*, const char*, const char*, const char*> cases[] = {
      {"Lib", "Rules.dll", "/", "/", "/"},
      {"Resources", "Vessik.qzv", "/", "2002/pw2", "2002/pw2"},
      {"Lib/Rules.pending", "journal", "1001/pw1", "2002/pw2", "2002/pw2"},
  };
  for (const auto& [link, target, at_start, after_save, next_start] : cases) {
    fs::remove_all(data);
    fs::remove_all(outside);
    for (int copy = 0; copy < 3; ++copy) WriteCopy(copy, "szID$%%$1001@%%@szPWD$%%$pw1@%%@");
    folder_.Write("outside/" + std::string(target), outside_login);
    folder_.Write("outside/Main/sprash.qzv", outside_login);
    fs::remove_all(data / link);
    fs::create_symlink(std::string_view(target) == "journal" ? outside / target : outside,
                       data / link);
    const auto before = outside_files();

    EXPECT_EQ(InAnotherRun([] {
                const std::string at_start = StoredLogin();
                LocalStorage::SetLogin("2002", "pw2");
                return at_start + " " + StoredLogin();
              }),
              fmt::format("{} {}", at_start, after_save))
        << link;
    EXPECT_EQ(InAnotherRun(StoredLogin), next_start) << link;
    EXPECT_EQ(outside_files(), before) << link;
  }
}

TEST_F(LocalStorageTest, TheKeyTextIsTheActivitysOrElseTheDefault) {
  SafeKeyGenerator generator;
  EXPECT_EQ(generator.GetKey("default"), "default");
  Settings::Merge(R"({"device": {"key_text": "from the phone"}})", "test");
  EXPECT_EQ(generator.GetKey("default"), "from the phone");
  Settings::Merge(R"({"device": {"failing_calls": ["GetKey"]}})", "test");
  EXPECT_EQ(generator.GetKey("default"), "default");
  EXPECT_THAT(TakeLogged(LogType::Log), Mention("############ SafeKeyGenerator Exception : "));

  EXPECT_THAT(SafeKeyGenerator::CreateKey(32), testing::MatchesRegex("[A-Z]{32}"));
}

}  // namespace
}  // namespace rivelane
