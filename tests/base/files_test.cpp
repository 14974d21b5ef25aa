/*
 * Checks that files are replaced whole or not at all, that reads refuse what is no regular file or
 * too large, and that links lead nowhere. The tests work in a TempFolder and compare both contents
 * and the number of entries, since a leftover draft shows only in the count. Failed and killed
 * writes are provoked with a limit on file size. The later tests plant links beside real files and
 * check that what lies behind them is untouched.
 */
#include "base/files.h"

#include <csignal>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"
#include "support/temp_folder.h"

namespace rivelane {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

TEST(Files, ReplaceMakesFoldersAndKeepsTheFilePrivate) {
  const TempFolder folder;
  const fs::path file = folder.Path() / "a/b/store";
  EXPECT_EQ(ReadFile(file), std::nullopt);

  ReplaceFile(file, "a longer first content");
  // The second content is shorter and holds a zero byte, so leftovers of the first or a cut at the
  // zero would both show. The sv suffix keeps the literal's full length.
  ReplaceFile(file, "new\0bytes"sv);

  EXPECT_EQ(ReadFile(file), "new\0bytes"sv);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNoDraft) {
  const TempFolder folder;
  const fs::path file = folder.Write("store", "old");
  // By default this signal ends the process. Ignored, it lets the write past the limit fail with
  // an error code, which ReplaceFile has to turn into an Error.
  std::signal(SIGXFSZ, SIG_IGN);
  // The limit is 65,536 bytes and the content 131,072, so the write fails halfway, after data has
  // already gone out.
  const rlimit room{.rlim_cur = 1 << 16, .rlim_max = RLIM_INFINITY};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &room), 0);

  EXPECT_THROW(ReplaceFile(file, std::string(1 << 17, 'x')), Error);

  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

// On a file system that has unnamed files; on another, a killed write leaves its draft.
TEST(FilesDeathTest, AKilledWriteLeavesNoDraft) {
  const TempFolder folder;
  const fs::path file = folder.Write("store", "old");
  // Runs in the child process of the death test, so neither the limit nor the handler reaches the
  // parent. The handler turns the signal of the oversized write into a SIGKILL, which leaves no
  // chance to clean up.
  const auto killed_while_writing = [&] {
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    const rlimit room{.rlim_cur = 1 << 16, .rlim_max = RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &room);
    ReplaceFile(file, std::string(1 << 17, 'x'));
  };
  EXPECT_EXIT(killed_while_writing(), testing::KilledBySignal(SIGKILL), "");

  // A later write in the same folder must still work; the two entries counted below are "store"
  // and "another".
  ReplaceFile(folder.Path() / "another", "new");

  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2);
}

TEST(Files, WritersInOneFolderDoNotMixTheirContents) {
  const TempFolder folder;
  const auto write_often = [&](const std::string& name) {
    for (int round = 0; round < 20; ++round) {
      EXPECT_NO_THROW(ReplaceFile(folder.Path() / name, name));
      EXPECT_EQ(ReadFile(folder.Path() / name), name);
    }
  };
  // The thread is declared after the folder, so it is joined before the folder goes away. Each
  // writer uses its own name as content, so a mix-up of drafts shows as the other's name.
  const std::jthread other(write_often, "first");
  write_often("second");
}

// A pipe, a device or a folder where a file of ours should be is damage, found at once: waiting for
// a writer that never comes would hang the program before its first frame.
TEST(FilesDeathTest, OnlyARegularFileIsReadAndNoneIsWaitedFor) {
  const TempFolder folder;
  ASSERT_EQ(mkfifo((folder.Path() / "pipe").c_str(), S_IRUSR | S_IWUSR), 0);
  fs::create_symlink("/dev/null", folder.Path() / "device");
  fs::create_directory(folder.Path() / "folder");
  const auto read_each = [&] {
    // Opening a pipe without a writer can block forever; the alarm ends the child after ten
    // seconds, and the test then fails instead of hanging.
    alarm(10);
    for (const char* name : {"pipe", "device", "folder"}) {
      try {
        ReadFile(folder.Path() / name);
        // A read that succeeds also prints a line, which breaks the pattern expected of the error
        // output below.
        std::fprintf(stderr, "%s was read\n", name);
      } catch (const Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
      }
    }
    std::exit(0);
  };
  EXPECT_EXIT(read_each(), testing::ExitedWithCode(0),
              "pipe: it is not a regular file\n.*device: it is not a regular file\n"
              ".*folder: it is not a regular file\n");
}

TEST(Files, AFileLargerThanItsKindAllowsIsRefused) {
  const TempFolder folder;
  const fs::path file = folder.Write("big", "");
  // Growing the empty file sets its size without writing 64 MiB of content. One byte over the
  // limit is enough to be refused.
  fs::resize_file(file, kMaxFileBytes + 1);
  EXPECT_THAT(
      [&] { ReadFile(file); },
      testing::ThrowsMessage<Error>(testing::HasSubstr("it holds more than 67108864 bytes")));

  const fs::path small = folder.Write("small", "12345");
  // The limit is inclusive: five bytes pass a limit of 5 and fail a limit of 4.
  EXPECT_THROW(ReadFile(small, 4), Error);
  EXPECT_EQ(ReadFile(small, 5), "12345");
}

// A draft must not stand for, or remove, a file that someone else named so.
TEST(Files, NoWriteTouchesAFileOfAnotherName) {
  const TempFolder folder;
  // This name lacks the dash and digits of a real draft, so it counts as someone else's file and
  // must survive both writes.
  ReplaceFile(folder.Path() / ".rivelane-draft", "a script's own");
  ReplaceFile(folder.Path() / "store", "ours");
  ReplaceFile(folder.Path() / "store", "ours again");

  EXPECT_EQ(ReadFile(folder.Path() / ".rivelane-draft"), "a script's own");
  EXPECT_EQ(ReadFile(folder.Path() / "store"), "ours again");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2);
}

// Where the file system has no unnamed files, or between a draft's naming and its rename, a kill
// leaves a draft as large as its file. Only drafts go, and never through a link.
TEST(Files, TheDraftsOfKilledWritesAreRemovedAndNothingElse) {
  const TempFolder folder;
  const std::string draft = ".rivelane-draft-0123456789abcdef";
  const fs::path outside = folder.Write("outside/" + draft, "theirs").parent_path();
  const fs::path own = folder.Path() / "own";
  for (const std::string& name : std::vector<std::string>{
           draft, "sub/" + draft, "sub/deeper/" + draft, "store", ".rivelane-draft", "sub/store"}) {
    folder.Write("own/" + name, "x");
  }
  // The name begins like a draft, but this is a folder; the entry ending in "-link" is a link.
  // Both must stay.
  fs::create_directory(own / (draft + "-folder"));
  fs::create_directory_symlink(outside, own / "sub/out");
  fs::create_symlink(outside / draft, own / (draft + "-link"));
  fs::create_directory_symlink(outside, folder.Path() / "alias");
  std::string deepest = "own";
  // The loop also runs for depth 0, so the chain has kMaxDraftDepth + 1 folders below "own". The
  // draft at its end is one level too deep to be removed.
  for (int depth = 0; depth <= kMaxDraftDepth; ++depth) deepest += "/d";
  folder.Write(deepest + "/" + draft, "x");

  // Here the starting folder is itself a link, so nothing behind it may go, with or without the
  // descent into subfolders.
  RemoveDrafts(folder.Path() / "alias");
  RemoveDrafts(own / "sub/out", true);
  EXPECT_TRUE(fs::exists(outside / draft));

  // Without the second argument only the folder's own drafts go, and the one in "sub" stays.
  RemoveDrafts(own);
  EXPECT_FALSE(fs::exists(own / draft));
  EXPECT_TRUE(fs::exists(own / "sub" / draft));

  RemoveDrafts(own, true);
  std::set<std::string> left;
  for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
    left.insert(entry.path().lexically_relative(folder.Path()));
  }
  // Drops the long chain of "d" folders from the comparison; the draft at its end has another
  // ending and stays in the set.
  std::erase_if(left, [](const std::string& path) { return path.ends_with("/d"); });
  EXPECT_EQ(left, (std::set<std::string>{
                      "alias", "outside", "outside/" + draft, "own", "own/" + draft + "-folder",
                      "own/" + draft + "-link", "own/store", "own/.rivelane-draft", "own/sub",
                      "own/sub/store", "own/sub/out", "own/sub/deeper", deepest + "/" + draft}));
}

// The names come from outside; a link, in place of the folder or anywhere below it, leads nowhere.
TEST(Files, NothingOutsideAnOwnFolderIsReachedThroughALink) {
  const TempFolder folder;
  const fs::path outside = folder.Write("outside/secret", "secret").parent_path();
  const fs::path path = folder.Path() / "own";
  fs::create_directories(path / "sub");
  fs::create_directory_symlink(outside, path / "sub/out");
  fs::create_symlink(outside / "secret", path / "secret");
  fs::create_directory_symlink(path, folder.Path() / "alias");
  // The trailing slash matters: the system resolves a link that is followed by one, so a check of
  // the last name alone would miss it.
  EXPECT_THROW(OwnFolder(folder.Path() / "alias/", false), Error);

  const OwnFolder own(path, false);
  EXPECT_THROW(own.Read("sub/out/secret"), Error);
  EXPECT_THROW(own.Read("secret"), Error);
  EXPECT_THROW(own.Replace("sub/out/new", "x"), Error);
  EXPECT_THROW(own.MakeFolder("sub/out/new"), Error);
  EXPECT_THROW(own.MakeFolder("sub/out"), Error);
  // Refused for its form, before any link matters, hence the other kind of error.
  EXPECT_THROW(own.Read("sub/../secret"), ArgumentError);
  // Remove takes away the link and not its target, which is read again below. The second call
  // finds nothing and returns false.
  EXPECT_TRUE(own.Remove("secret"));
  EXPECT_FALSE(own.Remove("secret"));
  EXPECT_EQ(ReadFile(outside / "secret"), "secret");
  EXPECT_FALSE(fs::exists(outside / "new"));

  own.Replace("sub/deeper/new", "made");
  own.MakeFolder("sub/deeper/made/too");
  // Making a folder that already exists is no error.
  own.MakeFolder("sub/deeper/made/too");
  EXPECT_TRUE(fs::is_directory(path / "sub/deeper/made/too"));
  EXPECT_EQ(own.Read("sub/deeper/new"), "made");
  EXPECT_EQ(own.Read("sub/none"), std::nullopt);
  own.Replace("file", "");
  // Folders and files further down are not listed, so "sub" and "sub/deeper/new" are absent, while
  // the empty "file" counts.
  EXPECT_THAT(own.Files(), testing::ElementsAre("file"));
}

TEST(Files, OnlyPathsThatLeadDownStayInside) {
  // In "a/..b" the dots only begin a name, so the path does not climb.
  for (const auto path : {"main"sv, "scripts/lobby.table"sv, "a/..b"sv}) {
    EXPECT_TRUE(StaysInside(path)) << path;
  }
  // An empty path or part, a backslash and a zero byte are refused as well as climbing. The sv
  // suffix keeps the last path whole, which would otherwise end after "a".
  for (const auto path : {""sv, "/etc"sv, ".."sv, "a/../../b"sv, "a//b"sv, "a\\b"sv, "a\0b"sv}) {
    EXPECT_FALSE(StaysInside(path)) << path;
  }
}

}  // namespace
}  // namespace rivelane
