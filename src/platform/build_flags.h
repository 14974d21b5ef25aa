// Which build this is: the one for Android that is live in the store.
#pragma once

#include <string_view>

namespace rivelane {

// Scripts rely on these numbers and spellings.
enum class PlatformType { Unknow, WebGL, IOS, AOS, MAX };

// What Platform and PlatformUtil both answer.
struct BuildFlags {
  static constexpr bool IsIOSPlatform() { return false; }
  static constexpr bool IsAOSPlatform() { return true; }
  static constexpr bool IsStandalonePlatform() { return false; }
  static constexpr bool IsEditorPlayer() { return false; }
  static constexpr bool IsEditorAndAOS() { return false; }
  static constexpr bool IsEditorAndIOS() { return false; }
  static constexpr bool IsEditorAndStandalone() { return false; }
  static constexpr bool IsWebGLPlatform() { return false; }
  static constexpr bool IsInHouse() { return false; }
  static constexpr std::string_view GetPaltformName() { return "AOS"; }
};

}  // namespace rivelane
