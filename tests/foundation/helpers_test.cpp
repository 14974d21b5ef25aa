#include <climits>

#include <gmock/gmock.h>

#include "foundation/array_helper.h"
#include "foundation/math_helper.h"
#include "foundation/singleton.h"
#include "foundation/sound.h"

namespace rivelane {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

TEST(MathHelper, ReducesResolutionsAndClamps) {
  using namespace Helper::Math;
  EXPECT_EQ(GetGreatestCommonDivisor(12, 18), 6);
  EXPECT_EQ(GetGreatestCommonDivisor(INT_MIN, -1), -1);
  EXPECT_EQ(GetResolutionRatio(1920, 1080), Vector2(16, 9));
  EXPECT_EQ(GetResolutionRatio(0, 5), Vector2(0, 1));
  EXPECT_EQ(GetResolutionRatio(0, 0), Vector2(0, 0));
  EXPECT_EQ(Clamp(5, 1, 3), 3);
  EXPECT_EQ(Clamp(2, 3, 1), 3);
}

TEST(ArrayHelper, PassesOverWhatIsMissing) {
  std::vector<std::string> lines;
  Debug::logCallback().Add([&](const std::string& line) { lines.push_back(line); });
  const std::vector<std::optional<int>> array{std::nullopt, 1, 2};

  EXPECT_TRUE(ArrayHelper::Contains(&array, 2));
  EXPECT_FALSE(ArrayHelper::Contains(&array, std::optional<int>()));
  EXPECT_FALSE(ArrayHelper::Contains<int>(nullptr, 0));

  ArrayHelper::Dump(&array);
  ArrayHelper::Dump<int>(nullptr);
  EXPECT_THAT(lines, ElementsAre(EndsWith("\n[DUMP][,1,2], Length :3"),
                                 EndsWith("\n[DUMP]Array가 NULL입니다.")));
}

TEST(Singleton, IsTheSameUntilCleared) {
  const auto first = Singleton<std::string>::Instance();
  EXPECT_EQ(Singleton<std::string>::Instance(), first);
  Singleton<std::string>::Clear();
  EXPECT_NE(Singleton<std::string>::Instance(), first);
}

TEST(Sound, ATypeIsWrittenAsItsNameOrElseItsNumber) {
  for (const auto& [number, text] :
       {std::pair(-1, "Unknown"), {113, "NewSlot_Sarnel"}, {128, "MAX"}, {129, "129"}}) {
    EXPECT_EQ(ToString(static_cast<Sound::AudioType>(number)), text);
  }
}

}  // namespace
}  // namespace rivelane
