/*
 * Keeps the registered bundles in one map, which AddAssetBundle fills, both forms of Get search
 * and Clear empties. The Get that takes a full path only splits it and leaves the search to the
 * other.
 */
#include "foundation/assets/asset_bundles.h"

#include <map>
#include <utility>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/immortal.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"

namespace rivelane {
namespace {

// The transparent std::less<> lets a string_view be looked up without building a string.
struct DownloadedAssets : std::map<std::string, Shared<AssetBundle>, std::less<>> {};

}  // namespace

void AssetBundles::AddAssetBundle(const std::string& path, Shared<AssetBundle> assetBundle) {
  if (!assetBundle) throw NullReferenceError(fmt::format("there is no bundle for \"{}\"", path));
  // emplace leaves an existing entry alone and reports it through `second`.
  if (!Immortal<DownloadedAssets>().emplace(path, std::move(assetBundle)).second) {
    throw ArgumentError(fmt::format("a bundle is already registered under \"{}\"", path));
  }
}

bool AssetBundles::IsDownloaded(std::string_view path) {
  return Immortal<DownloadedAssets>().contains(path);
}

Shared<Asset> AssetBundles::Get(std::string_view path, std::string_view name,
                                const reflect::Type& type) {
  const auto& bundles = Immortal<DownloadedAssets>();
  const auto found = bundles.find(path);
  return found == bundles.end() ? nullptr : found->second->Load(name, type);
}

Shared<Asset> AssetBundles::Get(std::string_view fullPath, const reflect::Type& type) {
  const std::size_t slash = fullPath.rfind('/');
  // "a/b/c" means asset "c" of bundle "a/b"; a path without a slash, or with its last one in
  // front, names no bundle.
  if (slash == std::string_view::npos || slash == 0) return nullptr;
  return Get(fullPath.substr(0, slash), fullPath.substr(slash + 1), type);
}

void AssetBundles::Clear() {
  Immortal<DownloadedAssets>().clear();
  AssetBundle::UnloadAll();
  Resources::ReleaseUnused();
}

}  // namespace rivelane
