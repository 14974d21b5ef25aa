// The bundles that the scripts have downloaded, by the paths under which they registered them.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "reflect/value.h"

namespace rivelane {

class AssetBundle;

// Null stays null. Throws InvalidCastError for an asset of another class.
template <class T>
Shared<T> AssetAs(const Shared<Asset>& asset) {
  return Value(asset).As<Shared<T>>();
}

// A full path is a bundle's path and an asset's name, joined by the last "/". Whatever is missing
// gives null.
class AssetBundles {
 public:
  // Throws if the path is taken, and keeps the bundle that has it.
  static void AddAssetBundle(const std::string& path, Shared<AssetBundle> assetBundle);
  static bool IsDownloaded(std::string_view path);

  static Shared<Asset> Get(std::string_view path, std::string_view name, const reflect::Type& type);
  static Shared<Asset> Get(std::string_view fullPath, const reflect::Type& type);

  template <class T>
  static Shared<T> Get(std::string_view path, std::string_view name) {
    return AssetAs<T>(Get(path, name, reflect::TypeOf<T>()));
  }
  template <class T>
  static Shared<T> Get(std::string_view fullPath) {
    return AssetAs<T>(Get(fullPath, reflect::TypeOf<T>()));
  }

  // Unloads every bundle, registered or not. What has been loaded from them stays usable.
  static void Clear();
};

}  // namespace rivelane
