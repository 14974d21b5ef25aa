#include "base/files.h"

#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>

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
  ReplaceFile(file, "new\0bytes"sv);

  EXPECT_EQ(ReadFile(file), "new\0bytes"sv);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNoDraft) {
  const TempFolder folder;
  const fs::path file = folder.Write("store", "old");
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit room{.rlim_cur = 1 << 16, .rlim_max = RLIM_INFINITY};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &room), 0);

  EXPECT_THROW(ReplaceFile(file, std::string(1 << 17, 'x')), Error);

  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(FilesDeathTest, TheDraftOfAKilledWriteGoesWithTheNextWrite) {
  const TempFolder folder;
  const fs::path file = folder.Write("store", "old");
  const auto killed_while_writing = [&] {
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    const rlimit room{.rlim_cur = 1 << 16, .rlim_max = RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &room);
    ReplaceFile(file, std::string(1 << 17, 'x'));
  };
  EXPECT_EXIT(killed_while_writing(), testing::KilledBySignal(SIGKILL), "");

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
  const std::jthread other(write_often, "first");
  write_often("second");
}

TEST(Files, OnlyPathsThatLeadDownStayInside) {
  for (const auto path : {"main"sv, "scripts/lobby.table"sv, "a/..b"sv}) {
    EXPECT_TRUE(StaysInside(path)) << path;
  }
  for (const auto path : {""sv, "/etc"sv, ".."sv, "a/../../b"sv, "a//b"sv, "a\\b"sv, "a\0b"sv}) {
    EXPECT_FALSE(StaysInside(path)) << path;
  }
}

}  // namespace
}  // namespace rivelane
