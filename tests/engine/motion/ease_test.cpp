/*
 * Checks the easing functions at known points, then that they start at 0, end at 1 and have no
 * jumps, and last how an animation curve joins its keys.
 */
#include "engine/motion/ease.h"

#include <limits>

#include <gtest/gtest.h>

#include "base/errors.h"
#include "engine/motion/animation_curve.h"

namespace rivelane {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Ease, MatchesTheUsualFormulas) {
  const struct {
    Ease ease;
    float progress;
    float expected;
  } cases[] = {
      {Ease::Linear, 0.3F, 0.3F},
      {Ease::QuadraticOut, 0.5F, 0.75F},
      {Ease::CubicInOut, 0.25F, 0.0625F},
      {Ease::CubicInOut, 0.75F, 0.9375F},
      {Ease::QuarticIn, 0.5F, 0.0625F},
      {Ease::QuinticOut, 0.5F, 0.96875F},
      {Ease::SinusoidalOut, 1 / 3.F, 0.5F},
      {Ease::ExponentialIn, 0.9F, 0.5F},
      {Ease::CircularIn, 0.6F, 0.2F},
      {Ease::ElasticOut, 0.15F, 1.35355F},
      {Ease::BackIn, 0.42F, -0.1F},
      {Ease::BounceOut, 0.5F, 0.765625F},
      {Ease{-7}, 0.3F, 0.3F},
      {Ease{31}, 0.3F, 0.3F},
  };
  for (const auto& [ease, progress, expected] : cases) {
    EXPECT_NEAR(Eased(ease, progress), expected, 1e-4) << static_cast<int>(ease);
  }
}

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
  constexpr int kSteps = 2000;
  for (int number = 0; number <= static_cast<int>(Ease::BounceInOut); ++number) {
    SCOPED_TRACE(number);
    const Ease ease{number};
    EXPECT_EQ(Eased(ease, -1), 0);
    EXPECT_EQ(Eased(ease, 1), 1);
    EXPECT_EQ(Eased(ease, kNaN), 1);
    for (float step = 0; step < kSteps; ++step) {
      // The steepest step is the last one of CircularIn, about sqrt(2 / 2000) = 0.032, so the
      // limit can't be much tighter.
      ASSERT_NEAR(Eased(ease, step / kSteps), Eased(ease, (step + 1) / kSteps), 0.04) << step;
    }
  }
}

TEST(AnimationCurve, JoinsItsKeysByLinesSlopesOrSteps) {
  // The keys are out of order on purpose of the check and get sorted by time. Without slopes the
  // join is a line. With both slopes 0 it is smooth: a quarter of the way from 32 to 0 gives 32 *
  // (1 - 0.15625) = 27. Of two keys at the same time the later one counts, and NaN gives the last
  // value.
  const AnimationCurve curve({{.time = 4, .value = 0, .inSlope = 0, .hold = true},
                              {.time = 0, .value = 10},
                              {.time = 2, .value = 32, .outSlope = 0},
                              {.time = 5, .value = 7},
                              {.time = 5, .value = 8}});
  const std::pair<float, float> cases[] = {{-1, 10},  {0.5F, 15.5F}, {2, 32}, {2.5F, 27},
                                           {4.9F, 0}, {5, 8},        {99, 8}, {kNaN, 8}};
  for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;

  EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
  EXPECT_THROW(AnimationCurve({{.time = kNaN}, {}}), ArgumentError);
}

}  // namespace
}  // namespace rivelane
