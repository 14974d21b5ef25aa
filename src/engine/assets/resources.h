// The assets that come with the program, and the folders laid over them.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "reflect/value.h"

namespace rivelane {

class AssetRequest;

// See AssetLibrary::Load for what is found.
class Resources {
 public:
  static Shared<Asset> Load(std::string_view path, const reflect::Type& type);

  template <class T = Asset>
  static Shared<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Load(path, reflect::TypeOf<T>()));
  }

  static Shared<AssetRequest> LoadAsync(std::string_view path, const reflect::Type& type);

  // Frees those that nobody holds; they are read again when they are next asked for.
  static void ReleaseUnused();

 private:
  friend class Engine;

  // A later folder wins over an earlier one.
  static void Open(std::vector<std::filesystem::path> folders);
};

}  // namespace rivelane
