/*
 * Checks that ActionUtils gives the same platform, bundle version and version as Platform and a
 * newly made web request, so that they cannot drift apart unnoticed.
 */
#include "app/action_utils.h"

#include <gtest/gtest.h>

#include "platform/web_records.h"

namespace rivelane {
namespace {

TEST(ActionUtilsTest, AgreesWithThePlatformAndTheWebRequestsAboutTheBuild) {
  using OstrandAction::ActionUtils;
  EXPECT_EQ(ActionUtils::GetPlatformType(), Platform::CurrentPlatfom());
  EXPECT_EQ(ActionUtils::GetBundleVersion(), Platform::CurrentVersion().ToString());
  EXPECT_EQ(ActionUtils::GetVersion(), Packets::Request().version);
}

}  // namespace
}  // namespace rivelane
