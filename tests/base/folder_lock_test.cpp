#include "base/folder_lock.h"

#include <gmock/gmock.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"
#include "support/temp_folder.h"

namespace rivelane {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr uid_t kNobody = 65534;  // And the group of that number.

TEST(FolderLock, OneHolderAtATimeUntilItLetsGo) {
  const TempFolder folder;
  const fs::path data = folder.Path() / "data";
  {
    const auto held = FolderLock::Take(data);
    ASSERT_TRUE(held);
    EXPECT_FALSE(FolderLock::Take(data));
  }
  EXPECT_TRUE(FolderLock::Take(data));
}

// A lock needs no more than a file to read, so one that the program may not write still serves.
// Root may write it anyway, so root takes it as another user.
TEST(FolderLockDeathTest, ALockFileThatMayOnlyBeReadServes) {
  const TempFolder folder;
  fs::permissions(folder.Path(), fs::perms::all);
  fs::permissions(folder.Write(".lock", ""), fs::perms::owner_read | fs::perms::others_read);
  const auto take = [&] {
    if (getuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
      std::_Exit(2);
    }
    const auto held = FolderLock::Take(folder.Path());
    std::_Exit(held && !FolderLock::Take(folder.Path()) ? 0 : 1);
  };
  EXPECT_EXIT(take(), testing::ExitedWithCode(0), "");
}

// Whatever stands in the lock's place, nothing outside the folder is made or waited for.
TEST(FolderLock, ALockThatIsNoRegularFileIsRefused) {
  const TempFolder folder;
  const fs::path outside = folder.Path() / "outside";
  const struct {
    const char* name;
    std::function<void(const fs::path&)> plant;
    const char* why;
  } cases[] = {
      {"a dangling link", [&](const fs::path& lock) { fs::create_symlink(outside, lock); },
       "it is a link"},
      {"a link to a file",
       [&](const fs::path& lock) {
         folder.Write("outside", "theirs");
         fs::create_symlink(outside, lock);
       },
       "it is a link"},
      {"a pipe", [](const fs::path& lock) { mkfifo(lock.c_str(), 0600); },
       "it is not a regular file"},
      {"a folder", [](const fs::path& lock) { fs::create_directory(lock); },
       "it is not a regular file"},
  };
  for (const auto& [name, plant, why] : cases) {
    const fs::path data = folder.Path() / name;
    fs::create_directory(data);
    plant(data / ".lock");

    try {
      FolderLock::Take(data);
      ADD_FAILURE() << name << " was taken";
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), HasSubstr((data / ".lock").string() + ": " + why)) << name;
    }
    EXPECT_EQ(fs::exists(outside), std::string_view(name) == "a link to a file") << name;
    fs::remove(outside);
  }
}

}  // namespace
}  // namespace rivelane
