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

  const TempFolder folder_;
  const std::filesystem::path file_ = folder_.Path() / "data/prefs.json";
  std::vector<std::string> logged_;
};

TEST_F(PlayerPrefsTest, WhatWasSavedComesBackExactly) {
  const std::string bytes = "\xFF\0\"\n칩\xF0"s;
  PlayerPrefs::Open(file_);
  PlayerPrefs::SetInt("language", -1);
  PlayerPrefs::SetFloat("volume", 0.1F);
  PlayerPrefs::SetFloat("limit", INFINITY);
  PlayerPrefs::SetString(bytes, bytes);
  PlayerPrefs::SetString("gone", "soon");
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::DeleteKey("gone");
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::SetInt("unsaved", 1);

  PlayerPrefs::Open(file_);

  EXPECT_EQ(PlayerPrefs::GetInt("language"), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1F);
  EXPECT_EQ(PlayerPrefs::GetFloat("limit"), INFINITY);
  EXPECT_EQ(PlayerPrefs::GetString(bytes), bytes);
  EXPECT_EQ(PlayerPrefs::GetString("language", "another kind"), "another kind");
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
  EXPECT_THAT(logged_, ElementsAre());
}

TEST_F(PlayerPrefsTest, ADamagedFileIsLoggedAndSetAside) {
  for (const char* damaged : {"", R"([{"key": "a", "int": "1"}, {"ke)", "{}", "[7]",
                              R"([{"key": "a", "int": "1"}, {"key": "b", "int": "x"}])",
                              R"([{"key": [1e300], "int": "1"}])"}) {
    ReplaceFile(file_, damaged);
    logged_.clear();

    PlayerPrefs::Open(file_);

    EXPECT_EQ(PlayerPrefs::GetInt("a", 5), 5) << damaged;
    EXPECT_THAT(logged_, ElementsAre(HasSubstr(file_.string() + " is damaged")));
    EXPECT_EQ(ReadFile(file_.string() + ".damaged"), damaged);
    EXPECT_EQ(ReadFile(file_), std::nullopt);
  }
}

TEST_F(PlayerPrefsTest, AFailedSaveSaysSoAndIsMadeUpFor) {
  PlayerPrefs::Open(file_);
  PlayerPrefs::SetInt("agreed", 1);
  const auto obstacle = folder_.Write("data", "a file where the folder should be");
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_THAT(logged_, ElementsAre(HasSubstr("not saved")));

  std::filesystem::remove(obstacle);
  EXPECT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Open(file_);
  EXPECT_EQ(PlayerPrefs::GetInt("agreed"), 1);
}

using PlayerPrefsOfTheEngine = EngineTest;

TEST_F(PlayerPrefsOfTheEngine, AreSavedWhenItQuitsAndOpenedWhenItStarts) {
  PlayerPrefs::SetInt("agreed", 1);
  engine_.reset();
  PlayerPrefs::DeleteAll();

  engine_.emplace(Options(), clock_);
  EXPECT_EQ(PlayerPrefs::GetInt("agreed"), 1);
}

}  // namespace
}  // namespace rivelane
