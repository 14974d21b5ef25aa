/*
 * Exercises the preferences through their file: values are set in memory, saved, and read again by
 * a second Open, which stands for the next start of the program. The fixture supplies a temporary
 * folder and gathers the log lines, since a damaged file or a failed save is reported there and
 * not by an exception. The last test goes through the engine instead, whose start and end open and
 * save the preferences.
 */
#include "engine/core/player_prefs.h"

#include <cmath>

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/core/log.h"
#include "support/engine_test.h"

namespace rivelane {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class PlayerPrefsTest : public testing::Test {
 protected:
  PlayerPrefsTest() {
    Log::MessageReceived().Add(
        [this](const std::string& line, const std::string&, LogType) { logged_.push_back(line); });
  }

  // Must stay above file_, which is built from its path when the members are initialised in order.
  const TempFolder folder_;
  const std::filesystem::path file_ = folder_.Path() / "data/prefs.json";
  std::vector<std::string> logged_;
};

TEST_F(PlayerPrefsTest, WhatWasSavedComesBackExactly) {
  // The s suffix keeps the zero byte; without it the string would end after its first byte. The
  // bytes are not valid UTF-8, and serve as both key and value.
  const std::string bytes = "\xFF\0\"\n칩\xF0"s;
  PlayerPrefs::Open(file_);
  PlayerPrefs::SetInt("language", -1);
  PlayerPrefs::SetFloat("volume", 0.1F);
  PlayerPrefs::SetFloat("limit", INFINITY);
  PlayerPrefs::SetString(bytes, bytes);
  PlayerPrefs::SetString("gone", "soon");
  ASSERT_TRUE(PlayerPrefs::Save());
  // The key is already in the file, so the second save must take it out again.
  PlayerPrefs::DeleteKey("gone");
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::SetInt("unsaved", 1);

  PlayerPrefs::Open(file_);

  EXPECT_EQ(PlayerPrefs::GetInt("language"), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1F);
  EXPECT_EQ(PlayerPrefs::GetFloat("limit"), INFINITY);
  EXPECT_EQ(PlayerPrefs::GetString(bytes), bytes);
  // A key that holds an int gives the fallback when it is asked for as a string.
  EXPECT_EQ(PlayerPrefs::GetString("language", "another kind"), "another kind");
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
  EXPECT_THAT(logged_, ElementsAre());
}

// Each damaged file is kept for whoever looks into it, the newest first, up to a few.
TEST_F(PlayerPrefsTest, ADamagedFileIsLoggedAndSetAside) {
  // From an empty file to a wrong value deep inside. The fifth has a sound entry "a" before the
  // bad one, yet GetInt("a", 5) must still give 5: a file is taken whole or not at all.
  const std::vector<std::string> contents{"",
                                          R"([{"key": "a", "int": "1"}, {"ke)",
                                          "{}",
                                          "[7]",
                                          R"([{"key": "a", "int": "1"}, {"key": "b", "int": "x"}])",
                                          R"([{"key": [1e300], "int": "1"}])"};
  const std::string aside = file_.string() + ".damaged";
  for (std::size_t i = 0; i < contents.size(); ++i) {
    ReplaceFile(file_, contents[i]);
    logged_.clear();

    PlayerPrefs::Open(file_);

    EXPECT_EQ(PlayerPrefs::GetInt("a", 5), 5) << contents[i];
    EXPECT_THAT(logged_, ElementsAre(HasSubstr(file_.string() + " is damaged")));
    EXPECT_EQ(ReadFile(aside), contents[i]);
    if (i > 0) {
      EXPECT_EQ(ReadFile(aside + ".1"), contents[i - 1]);
    }
    EXPECT_EQ(ReadFile(file_), std::nullopt);
  }
  // After six damaged files the plain name holds contents[5], ".1" holds contents[4] and ".2"
  // holds contents[3]. The older ones are gone, and so is the preferences file itself, which
  // leaves three files in the folder.
  EXPECT_EQ(ReadFile(aside + ".2"), contents.end()[-3]);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file_.parent_path()), {}), 3);
}

// Text that is not UTF-8 is written as a list of its bytes, five times as long or more. A save that
// the next start could not read would lose every preference, as a full disk would, were it not
// refused as one.
TEST_F(PlayerPrefsTest, ASaveThatTheNextStartCouldNotReadFailsAndKeepsTheLastGoodFile) {
  PlayerPrefs::Open(file_);
  PlayerPrefs::SetInt("volume", 7);
  ASSERT_TRUE(PlayerPrefs::Save());
  const auto good = ReadFile(file_);
  // The 9 MiB are far below the 64 MiB that the log line names; it is their written form that goes
  // over.
  PlayerPrefs::SetString("replay", std::string(std::size_t{9} << 20, '\xFF'));

  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_THAT(logged_, ElementsAre(AllOf(HasSubstr("not saved"), HasSubstr("64 MiB"))));
  EXPECT_EQ(ReadFile(file_), good);

  // The refused save left the long value in memory, so it has to go before a save can succeed.
  PlayerPrefs::DeleteKey("replay");
  EXPECT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Open(file_);
  EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), 7);
}

TEST_F(PlayerPrefsTest, AFailedSaveSaysSoAndIsMadeUpFor) {
  PlayerPrefs::Open(file_);
  PlayerPrefs::SetInt("agreed", 1);
  // A plain file now has the name of the folder that prefs.json belongs in, so the save cannot put
  // it there.
  const auto obstacle = folder_.Write("data", "a file where the folder should be");
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_THAT(logged_, ElementsAre(HasSubstr("not saved")));

  // The value is not set again: a failed save must keep it in memory for the next one.
  std::filesystem::remove(obstacle);
  EXPECT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Open(file_);
  EXPECT_EQ(PlayerPrefs::GetInt("agreed"), 1);
}

using PlayerPrefsOfTheEngine = EngineTest;

TEST_F(PlayerPrefsOfTheEngine, AreSavedWhenItQuitsAndOpenedWhenItStarts) {
  PlayerPrefs::SetInt("agreed", 1);
  engine_.reset();
  // Empties the memory after the engine has saved, so the 1 read below can only have come from the
  // file.
  PlayerPrefs::DeleteAll();

  engine_.emplace(Options(), clock_);
  EXPECT_EQ(PlayerPrefs::GetInt("agreed"), 1);
}

}  // namespace
}  // namespace rivelane
