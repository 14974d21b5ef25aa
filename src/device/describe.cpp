/*
 * Registers the phone's hardware and its platform objects under names that start with "Device.".
 * DescribeDevice is the entry point and runs both halves on the registry it is given. The static
 * properties, Vibrate and the PlatformClass constructor fetch the phone inside their lambdas, so
 * it is looked up when a lambda runs, not while the descriptions are built.
 */
#include "device/describe.h"

#include "device/phone.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Registry;

void DescribeHardware(Registry& registry) {
  std::vector<std::pair<std::string_view, SystemLanguage>> languages;
  for (const std::string_view name : kSystemLanguageNames) {
    // The size before the insertion is the name's position, so the first name gets 0, the second
    // 1. The order of kSystemLanguageNames must therefore match the numbers of SystemLanguage.
    languages.emplace_back(name, static_cast<SystemLanguage>(languages.size()));
  }
  registry.Enum("Device.SystemLanguage", languages);
  registry.Enum<NetworkKind>("Device.NetworkKind", {{"None", NetworkKind::None},
                                                    {"MobileData", NetworkKind::MobileData},
                                                    {"LocalNetwork", NetworkKind::LocalNetwork}});

  registry.Class<Hardware>("Device.Hardware")
      .StaticProperty("model", [] { return Phone::Get().hardware->Model(); })
      .StaticProperty("operatingSystem", [] { return Phone::Get().hardware->OperatingSystem(); })
      .StaticProperty("language", [] { return Phone::Get().hardware->Language(); })
      .StaticProperty("batteryLevel", [] { return Phone::Get().hardware->BatteryLevel(); })
      .StaticProperty("network", [] { return Phone::Get().hardware->Network(); })
      .Function("Vibrate", [] { Phone::Get().hardware->Vibrate(); });
}

// Hands the method's name and the remaining arguments on to Invoke, so one registered "Call"
// serves methods of any name.
Value CallByName(PlatformObject& object, const std::string& method, reflect::Rest arguments) {
  return object.Invoke(method, arguments);
}

void DescribeRuntime(Registry& registry) {
  registry.Class<PlatformObject>("Device.PlatformObject")
      .Method("Call", CallByName)
      .Names("method")
      .Method("Get", &PlatformObject::Get)
      .Names("field");

  registry.Class<PlatformClass, PlatformObject>("Device.PlatformClass")
      .Constructor([](const std::string& name) { return Phone::Get().runtime->FindClass(name); })
      .Names("name");

  registry.Class<Runtime>("Device.Runtime")
      .Constant("playerClassName", Runtime::kPlayerClass)
      .Constant("activityClassName", Runtime::kActivityClass)
      .StaticProperty("currentActivity", [] { return Phone::Get().runtime->CurrentActivity(); });
}

}  // namespace

void DescribeDevice(Registry& registry) {
  DescribeHardware(registry);
  DescribeRuntime(registry);
}

}  // namespace rivelane
