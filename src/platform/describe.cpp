/*
 * Registers the version type, the build and device facts and both Platform classes with the
 * reflection registry, under the names that scripts look up. DescribePlatform is the way in: it
 * runs the two describers of this file, then the six that describe.h declares for the other areas.
 * Calls are chained, and Names labels the parameters of the constructor or function just before
 * it, so the two must be moved together.
 */
#include "platform/describe.h"

#include "platform/platform.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Registry;

// Scripts build a version from text through VersionNumber::Parse and can read its four parts but
// not set them. Three comparisons are enough: a > b is b < a, and inequality is the negation of
// op_Equality.
void DescribeVersionNumber(Registry& registry) {
  using Version = const VersionNumber&;
  registry.Class<VersionNumber>("System.Version")
      .Constructor(VersionNumber::Parse)
      .Names("text")
      .ReadOnly("Major", &VersionNumber::Major)
      .ReadOnly("Minor", &VersionNumber::Minor)
      .ReadOnly("Build", &VersionNumber::Build)
      .ReadOnly("Revision", &VersionNumber::Revision)
      .Method("ToString", &VersionNumber::ToString)
      .Function("op_Equality", [](Version a, Version b) { return a == b; })
      .Names("a, b")
      .Function("op_LessThan", [](Version a, Version b) { return a < b; })
      .Names("a, b")
      .Function("op_LessThanOrEqual", [](Version a, Version b) { return a <= b; })
      .Names("a, b");
}

// The quoted names are the contract with scripts, odd spellings such as "CurrentPlatfom" included.
// Renaming a C++ function must leave its string alone.
void DescribeFacts(Registry& registry) {
  using enum PlatformType;
  // The enumerators count from 0, so AOS is 3 and MAX is 4. Inserting one before them would shift
  // the numbers that scripts hold.
  registry.Enum<PlatformType>(
      "Ostrand.PlatformType",
      {{"Unknow", Unknow}, {"WebGL", WebGL}, {"IOS", IOS}, {"AOS", AOS}, {"MAX", MAX}});

  // A StaticProperty gets a getter function, while a StaticField gets the variable's address. The
  // address matters because AdvertisingID is filled after registration, when
  // RequestAdvertisingIdentifier runs.
  registry.Class<Platform>("Ostrand.Platform")
      .Function("IsIOSPlatform", Platform::IsIOSPlatform)
      .Function("IsAOSPlatform", Platform::IsAOSPlatform)
      .Function("IsStandalonePlatform", Platform::IsStandalonePlatform)
      .Function("IsEditorPlayer", Platform::IsEditorPlayer)
      .Function("IsEditorAndAOS", Platform::IsEditorAndAOS)
      .Function("IsEditorAndIOS", Platform::IsEditorAndIOS)
      .Function("IsEditorAndStandalone", Platform::IsEditorAndStandalone)
      .Function("IsWebGLPlatform", Platform::IsWebGLPlatform)
      .Function("IsCanvasPlatform", Platform::IsCanvasPlatform)
      .Function("IsOstrandWebGLPlatform", Platform::IsOstrandWebGLPlatform)
      .Function("IsIGPlatform", Platform::IsIGPlatform)
      .Function("IsInHouse", Platform::IsInHouse)
      .Function("IsLive", Platform::IsLive)
      .Function("IsQABuild", Platform::IsQABuild)
      .StaticProperty("CurrentPlatfom", Platform::CurrentPlatfom)
      .Function("GetPaltformName", Platform::GetPaltformName)
      .StaticProperty("CurrentVersion", Platform::CurrentVersion)
      .StaticProperty("Version", Platform::Version)
      .Function("GetVersion", Platform::GetVersion)
      .Function("GetPlatformForAssetBundles", Platform::GetPlatformForAssetBundles)
      .Function("RequestAdvertisingIdentifier", Platform::RequestAdvertisingIdentifier)
      .StaticField("AdvertisingID", &Platform::AdvertisingID)
      .StaticField("IsAdvertisingEnable", &Platform::IsAdvertisingEnable)
      .Function("Restart", Platform::Restart);

  // The Bridge qualifier is needed, as plain Platform means the class registered above.
  registry.Class<Bridge::Platform>("Bridge.Platform")
      .Function("GetPlatform", Bridge::Platform::GetPlatform)
      .Function("IsLiveBuild", Bridge::Platform::IsLiveBuild)
      .Function("IsEditor", Bridge::Platform::IsEditor)
      .StaticField("AppVersion", &Bridge::Platform::AppVersion);

  registry.Class<GetAppInfo>("GetAppInfo");
}

}  // namespace

void DescribePlatform(Registry& registry) {
  DescribeVersionNumber(registry);
  DescribeFacts(registry);
  DescribePlatformUtilities(registry);
  DescribeSignIn(registry);
  DescribeStore(registry);
  DescribeAds(registry);
  DescribePush(registry);
  DescribeWebBuild(registry);
}

}  // namespace rivelane
