// The action framework's utilities, whole: the classifier's card helpers, and the facts of the
// build. Scripts do not see them.
#pragma once

#include <cstdint>
#include <string_view>

#include "hand/classifier/action_utils.h"
#include "host/version.h"
#include "platform/platform.h"
#include "platform/platform_util.h"

namespace rivelane::OstrandAction {

class ActionUtils : public rivelane::ActionUtils {
 public:
  static constexpr PlatformType GetPlatformType() {
    if (PlatformUtil::IsAOSPlatform() || PlatformUtil::IsEditorAndAOS()) return PlatformType::AOS;
    if (PlatformUtil::IsIOSPlatform() || PlatformUtil::IsEditorAndIOS()) return PlatformType::IOS;
    return PlatformType::Unknow;
  }

  static constexpr std::string_view GetBundleVersion() { return CurrentBundleVersion::version; }
  static std::int64_t GetVersion() { return Platform::Version(); }
};

}  // namespace rivelane::OstrandAction
