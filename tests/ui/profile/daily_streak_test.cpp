/*
 * Tests the daily streak gauge through its script methods Init, Set and ShowFull. Days() boils the
 * gauge down to one letter for each look that shows, which the tests compare after setting a
 * streak and between the frames of the animation.
 */
#include "ui/profile/daily_streak.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "foundation/assets/assets.h"
#include "foundation/scene/go_helper.h"
#include "support/pictures.h"
#include "support/script_test.h"

namespace rivelane {
namespace {

class DailyStreakTest : public ScriptTest {
 protected:
  void SetUp() override {
    // Init asks this function for each day's rate. The fraction shows that rates are cut, not
    // rounded: day 6 gives 60.6 and reads "60%".
    Run(R"(
      FreeChipData = {GetFreeChipDailyStreakBonusRate = function(day) return day * 10.1 end}
    )");
    gauge_ = Assets::Instantiate("Prefabs/Common/DailyStreak",
                                 Scene::Find("MainCanvas")->GetTransform());
    SetGlobal("gauge", gauge_->GetComponent<DailyStreakComponent>());
  }

  bool Shows(std::string_view path) { return GOHelper::Get(gauge_, path)->IsActiveInHierarchy(); }

  // The initial of each look that shows, day by day.
  std::string Days() {
    std::string days;
    for (int day = 1; day <= DailyStreakComponent::kDays; ++day) {
      for (const char* look : {"0_Idle", "1_Today", "2_Done"}) {
        // The third character of a look's name is I, T or D. A day with no look adds nothing and
        // one with two adds two letters, so a wrong gauge also changes the length.
        if (Shows(fmt::format("Gauge/{}/{}", day, look))) days += look[2];
      }
    }
    return days;
  }

  Ref<GameObject> gauge_;
};

TEST_F(DailyStreakTest, ShowsTheStreakAndEachDaysRate) {
  // A streak of 3 means two days done and the third as today. Zero and the lowest int leave all
  // six idle, and 7, one more than there are days, marks all as done.
  const std::pair<int, std::string_view> streaks[] = {
      {INT32_MIN, "IIIIII"}, {0, "IIIIII"}, {7, "DDDDDD"}, {3, "DDTIII"}};
  Run("gauge:Init(true)");
  for (const auto& [streak, days] : streaks) {
    Run(fmt::format("gauge:Set({})", streak));
    EXPECT_EQ(Days(), days);
  }
  EXPECT_EQ(GOHelper::Get<Text>(gauge_, "Gauge/6/2_Done/Text_Value")->GetText(), "60%");
  EXPECT_TRUE(Shows("Tip_BG"));
  Screenshot("daily_streak");

  Run("Ostrand.LocalizeManager.SelectLanguage(Language.Arabic) gauge:Init(false)");
  EXPECT_EQ(GOHelper::Get<Text>(gauge_, "Gauge/1/0_Idle/Text_Value")->GetText(), "%10");
  EXPECT_FALSE(Shows("Tip_BG"));

  // Days 1 to 3 give numbers and day 4 the first string, so the error must name day 4.
  Run(R"(
    FreeChipData.GetFreeChipDailyStreakBonusRate = function(day) return day < 4 and day or "many" end
    expect_error("FreeChipData.GetFreeChipDailyStreakBonusRate gave a string for day 4, expected a number",
                 gauge.Init, gauge, true)
    FreeChipData = nil
    expect_error("FreeChipData.GetFreeChipDailyStreakBonusRate gave nil for day 1", gauge.Init, gauge, true)
  )");
}

TEST_F(DailyStreakTest, TheMarkerRunsToTheLastDay) {
  Run("gauge:Init(true)");
  Step();
  Run("Ostrand.App.StartCoroutine(gauge:ShowFull(3))");
  // Five letters for six days: the last day shows no look until the marker has arrived.
  EXPECT_EQ(Days(), "DDDII");
  Step(11);
  EXPECT_EQ(Days(), "DDDDI");
  EXPECT_TRUE(Shows("Gauge/Ico_item"));
  EXPECT_NEAR(GOHelper::Find(gauge_, "Gauge/Ico_item")->GetAnchoredPosition().x, 100, 1);
  Step(11);
  EXPECT_EQ(Days(), "DDDDD");
  Step(2);
  EXPECT_EQ(Days(), "DDDDDT");
  EXPECT_FALSE(Shows("Gauge/Ico_item"));

  // Days run from 1 to 6, so both of these lie just outside. The exception ends up in the log, as
  // it is thrown inside a coroutine.
  Run("for _, day in ipairs{0, 7} do Ostrand.App.StartCoroutine(gauge:ShowFull(day)) end");
  EXPECT_THAT(TakeLogged(LogType::Exception), Mention("no day 0", "no day 7"));
}

}  // namespace
}  // namespace rivelane
