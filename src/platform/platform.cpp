/*
 * Answers the scripts' questions about version, bundle folder and advertising identifier. The
 * version text is parsed on first use and kept, while the folder is looked up from the running
 * system at each call, not from the build flags.
 */
#include "platform/platform.h"

#include "device/phone.h"
#include "host/version.h"
#include "platform/platform_util.h"

namespace rivelane {
namespace {

// The weights keep the parts apart while Minor is below 100 and Build below 10,000. Revision is
// left out.
constexpr std::int64_t kMajorWeight = 100'000'000;
constexpr std::int64_t kMinorWeight = 1'000'000;
constexpr std::int64_t kBuildWeight = 100;

constexpr std::pair<SystemKind, const char*> kBundleFolders[] = {
    {SystemKind::MacOS, "OSX"},       {SystemKind::Windows, "Windows"}, {SystemKind::IPhone, "iOS"},
    {SystemKind::Android, "Android"}, {SystemKind::Web, "WebGL"},
};

}  // namespace

VersionNumber Platform::CurrentVersion() {
  static const VersionNumber version = VersionNumber::Parse(CurrentBundleVersion::version);
  return version;
}

std::int64_t Platform::Version() {
  const VersionNumber version = CurrentVersion();
  // The 64-bit weights widen each product; a Major of 22 would already overflow 32 bits.
  return version.Major * kMajorWeight + version.Minor * kMinorWeight + version.Build * kBuildWeight;
}

std::optional<std::string> Platform::GetPlatformForAssetBundles() {
  for (const auto& [system, folder] : kBundleFolders) {
    if (system == Phone::Get().hardware->System()) return folder;
  }
  return std::nullopt;
}

void Platform::RequestAdvertisingIdentifier() {
  // A missing and an empty identifier both lead to a new request.
  if (AdvertisingID && !AdvertisingID->empty()) return;
  const Shared<PlatformObject> activity = Phone::Get().runtime->CurrentActivity();
  AdvertisingID = activity->Call<std::optional<std::string>>("GetADID");
  IsAdvertisingEnable = activity->Call<bool>("IsAdvertisingEnable");
}

void Platform::Restart() { PlatformUtil::RestartApp(); }

}  // namespace rivelane
