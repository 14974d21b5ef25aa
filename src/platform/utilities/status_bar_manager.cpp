/*
 * Refreshes the safe-screen state for Show, and looks through the phone's installed packages for
 * the Facebook application.
 */
#include "platform/utilities/status_bar_manager.h"

#include "device/phone.h"
#include "foundation/scene/safe_screen_size.h"

namespace rivelane {
namespace {

constexpr std::string_view kFacebookPackage = "com.facebook.katana";

bool IsInstalled(std::string_view package) {
  using Handle = Shared<PlatformObject>;
  const Handle activity = Phone::Get().runtime->CurrentActivity();
  // A flags argument of 0 asks Android's PackageManager for no extra details; packageName is there
  // without them.
  const auto packages =
      activity->Call<Handle>("getPackageManager")->Call<Handle>("getInstalledPackages", 0);
  const int count = packages->Call<int>("size");
  for (int index = 0; index < count; ++index) {
    const Value name = packages->Call<Handle>("get", index)->Get("packageName");
    if (name.As<std::string>() == package) return true;
  }
  return false;
}

}  // namespace

void StatusBarManager::Show(bool /*isShow*/) { SafeScreenSize::IsLikeiPhoneX(); }

bool StatusBarManager::CheckFacebookApp() {
  // An exception from a platform call counts as not installed, so callers need no handler of their
  // own.
  try {
    return IsInstalled(kFacebookPackage);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace rivelane
