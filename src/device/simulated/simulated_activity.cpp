#include "device/simulated/simulated_activity.h"

#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "base/files.h"
#include "device/simulated/simulated_runtime.h"
#include "device/simulated/simulation.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

namespace fs = std::filesystem;
using Handle = Shared<PlatformObject>;
using OptionalText = std::optional<std::string>;

struct File {
  fs::path path;
};

struct List {
  std::vector<Handle> items;
};

struct PackageInfo {
  std::string name;
};

struct PackageManager {};

template <class T>
Handle HandleOn(T object) {
  return SimulatedHandle(Value(std::move(object)));
}

std::string TextOr(std::string_view key, const char* otherwise) {
  const std::string text = Simulation::Text(key);
  return text.empty() ? otherwise : text;
}

// `name`, which may come from a script, below one of the phone's folders.
fs::path Inside(std::string_view folder, std::string_view name) {
  if (!StaysInside(name)) throw ArgumentError(fmt::format("\"{}\" is not a file name", name));
  return Simulation::StorageFolder() / folder / name;
}

std::string GetKey(PlatformObject& /*activity*/, std::string_view /*alias*/) {
  return TextOr("key_text", "NULL");
}

std::string GetCountry(const SimulatedActivity&) {
  std::string country = Simulation::Text("country");
  if (country.empty()) throw Error("the country is unavailable");
  return country;
}

void Share(const SimulatedActivity&, const OptionalText& subject, const OptionalText& body,
           const OptionalText& picture) {
  std::string event = fmt::format("shares \"{}\": \"{}\"", subject.value_or(""), body.value_or(""));
  if (picture) {
    event += fs::exists(Inside("Cache", *picture)) ? " with " : " without the missing ";
    event += *picture;
  }
  Simulation::Show(event);
}

// The phone's own folder. A folder that a script names below it is found from it, part by part,
// so that a link there leads nowhere.
OwnFolder Storage() { return {Simulation::StorageFolder(), true}; }

void WriteCacheFile(const SimulatedActivity&, std::string_view name, const Bytes& content) {
  Storage().Replace(fmt::format("Cache/{}", name), AsText(content));
}

Handle GetExternalFolder(const SimulatedActivity&, const OptionalText& kind) {
  const OwnFolder storage = Storage();
  const std::string name = kind ? fmt::format("External/{}", *kind) : "External";
  storage.MakeFolder(name);
  return HandleOn(File{storage.Path() / name});
}

Handle GetInstalledPackages(const PackageManager&, int /*flags*/) {
  List packages;
  for (const Json& name : Simulation::Setting("installed_packages")) {
    packages.items.push_back(HandleOn(PackageInfo{name.get<std::string>()}));
  }
  return HandleOn(std::move(packages));
}

Handle GetItem(const List& list, int index) {
  if (index < 0 || index >= std::ssize(list.items)) {
    throw OutOfRangeError(fmt::format("index {} in a list of {}", index, list.items.size()));
  }
  return list.items[index];
}

template <class T>
reflect::Description<T> Class(std::string_view name) {
  reflect::Type& type = reflect::TypeOf<T>();
  type.name = name;
  return reflect::Description<T>(type);
}

}  // namespace

void DescribeSimulatedActivity() {
  using Activity = const SimulatedActivity&;

  Class<SimulatedPlayer>(Runtime::kPlayerClass).StaticProperty("currentActivity", [] {
    return HandleOn(SimulatedActivity());
  });
  Class<SimulatedActivity>(Runtime::kActivityClass)
      .Function("GetKey", &GetKey)
      .Method("getISO3Country", &GetCountry)
      .Method("GetADID", [](Activity) { return Simulation::Text("advertising_id"); })
      .Method("IsAdvertisingEnable",
              [](Activity) { return Simulation::Setting("advertising_enabled") == true; })
      .Method("getFCMToken", [](Activity) { return TextOr("push_token", "error"); })
      .Method("NativeShare", &Share)
      .Method("WriteFileInCachePath", &WriteCacheFile)
      .Method("getExternalFilesDir", &GetExternalFolder)
      .Method("getPackageManager", [](Activity) { return HandleOn(PackageManager()); });

  Class<PackageManager>("PackageManager").Method("getInstalledPackages", &GetInstalledPackages);
  Class<PackageInfo>("PackageInfo").ReadOnly("packageName", &PackageInfo::name);
  Class<File>("File").Method("getAbsolutePath",
                             [](const File& file) { return file.path.string(); });
  Class<List>("List")
      .Method("size", [](const List& list) { return list.items.size(); })
      .Method("get", &GetItem)
      .Method("toArray", [](const List& list) { return list.items; });
}

}  // namespace rivelane
