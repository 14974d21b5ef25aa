/*
 * Checks how JSON settings are laid over one another and how a bad file is refused. Settings are
 * shared by the whole program, so each test merges its own base first.
 */
#include "base/settings.h"

#include <gmock/gmock.h>

#include "base/errors.h"

namespace rivelane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Settings, LaterFilesMergeKeyByKey) {
  Settings::Merge(R"({"host": "a", "device": {"model": "m", "country": "c"}})", "built-in");
  // The null hides the earlier "a", and "device" is merged by key, so "model" survives although
  // this file does not name it.
  Settings::Merge(R"({"host": null, "device": {"country": "MYS"}})", "mine");

  EXPECT_EQ(Settings::GetText("host"), "");
  EXPECT_EQ(Settings::GetText("device.model"), "m");
  EXPECT_EQ(Settings::GetText("device.country"), "MYS");
  EXPECT_EQ(Settings::GetText("device.country.deeper"), "");
}

TEST(Settings, ABadFileIsRefusedByNameAndPlace) {
  Settings::Merge(R"({"device": {"model": "m"}})", "built-in");
  const std::pair<std::string, std::string> cases[] = {
      {"{\n  \"a\": }", "mine.json: parse error at line 2"},
      {"[]", "mine.json: expected a JSON object"},
      {R"({"device": {"model": 5}})", "mine.json: \"device.model\" must be of kind string"},
      {std::string(100'000, '['), "mine.json: nested too deeply"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Settings::Merge(bad.first, "mine.json"); },
                ThrowsMessage<FormatError>(HasSubstr(bad.second)));
  }
  // None of the refused files left a trace.
  EXPECT_EQ(Settings::GetText("device.model"), "m");
}

}  // namespace
}  // namespace rivelane
