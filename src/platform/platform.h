// What the scripts may know of the build and the device, and their way to a soft restart. Nothing
// here is reset by one. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/numbers/integer_box.h"
#include "platform/build_flags.h"
#include "platform/version_number.h"

namespace rivelane {

class Platform : public BuildFlags {
 public:
  static constexpr bool IsCanvasPlatform() { return false; }
  static constexpr bool IsOstrandWebGLPlatform() { return false; }
  static constexpr bool IsIGPlatform() { return false; }
  static constexpr bool IsLive() { return true; }
  static constexpr bool IsQABuild() { return false; }
  static constexpr PlatformType CurrentPlatfom() { return PlatformType::AOS; }

  static VersionNumber CurrentVersion();
  // As one number that servers compare: 3.13.2 is 313000200.
  static std::int64_t Version();
  static Long GetVersion() { return Long(Version()); }

  // The folder of this system's bundles on the download server, if it has one.
  static std::optional<std::string> GetPlatformForAssetBundles();

  // Asks the activity, unless there is an identifier already. Throws if the activity fails.
  static void RequestAdvertisingIdentifier();

  static void Restart();

  static inline std::optional<std::string> AdvertisingID;  // Never log it.
  static inline bool IsAdvertisingEnable = false;
};

// Scripts expect the name. It has no members in this build.
struct GetAppInfo {};

namespace Bridge {

// The scripts' second source of such facts. It disagrees with the first about the version and about
// being live, and scripts rely on both.
class Platform {
 public:
  static constexpr int GetPlatform() { return kAndroidPlayer; }
  static constexpr bool IsLiveBuild() { return false; }
  static constexpr bool IsEditor() { return false; }

  static inline std::optional<std::string> AppVersion = "4.0.0";

 private:
  static constexpr int kAndroidPlayer = 11;
};

}  // namespace Bridge
}  // namespace rivelane
