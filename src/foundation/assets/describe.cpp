/*
 * Registers the static functions of Assets and AssetBundles for reflection, each under a name and
 * with the names of its parameters. Overloads share one registered name and differ in their
 * parameters.
 */
#include "foundation/describe.h"

#include "engine/assets/asset_bundle.h"
#include "engine/pictures/sprite.h"
#include "foundation/assets/assets.h"
#include "reflect/registry.h"

namespace rivelane {

void DescribeAssets(reflect::Registry& registry) {
  using reflect::Type;
  using reflect::WithParameters;
  using Path = std::string_view;

  // These names have typed forms too, which no picker can see past.
  using ByPath = Shared<Asset> (*)(Path, const Type&);
  using ByName = Shared<Asset> (*)(Path, Path, const Type&);

  // Braces around an overloaded function choose the form whose signature matches the alias, so a
  // changed signature fails to compile here. LoadAsync returns a request and fits neither alias,
  // hence its lambda. Functions with a single form are passed directly. The string in Names
  // follows the order of the C++ parameters and has to change along with them. A function pointer
  // carries no default arguments, so the default parent of Instantiate does not come along by
  // itself.
  registry.Class<Assets>("Ostrand.Assets")
      .Function("Load", ByPath{Assets::Load})
      .Names("path, type")
      .Function("LoadObject", Assets::LoadObject)
      .Names("path")
      .Function("LoadSprite", Assets::LoadSprite)
      .Names("path")
      .Function("LoadTexture", Assets::LoadTexture)
      .Names("path")
      .Function("LoadAsync",
                [](Path path, const Type& type) { return Assets::LoadAsync(path, type); })
      .Names("path, type")
      .Function("LoadAsyncToPool", Assets::LoadAsyncToPool)
      .Names("path")
      .Function("LoadAssetBundle", ByName{Assets::LoadAssetBundle})
      .Names("path, name, type")
      .Function("LoadAssetBundle", ByPath{Assets::LoadAssetBundle})
      .Names("path, type")
      .Function("LoadAssetBundleObject", Assets::LoadAssetBundleObject)
      .Names("path")
      .Function("LoadAssetBoth", Assets::LoadAssetBoth)
      .Names("path, type")
      .Function("LoadSpriteBoth", Assets::LoadSpriteBoth)
      .Names("path")
      .Function("LoadTextureBoth", Assets::LoadTextureBoth)
      .Names("path")
      .Function("Instantiate", WithParameters<Path, Ref<Transform>>(Assets::Instantiate))
      .Names("path, parent")
      .Function("Instantiate", WithParameters<const Template&, Ref<Transform>>(Assets::Instantiate))
      .Names("original, parent")
      .Function("InstantiateFromAssetBundle", Assets::InstantiateFromAssetBundle)
      .Names("path, parent")
      .Function("ReadText", Assets::ReadText)
      .Names("path")
      .Function("ReadTextFromAssetBundle", Assets::ReadTextFromAssetBundle)
      .Names("path")
      .Function("LoadData", Assets::LoadData)
      .Names("name");

  // Get needs the casts for the same reason as Load, having two plain forms beside its templates.
  // Clear takes no parameters and so has no Names.
  registry.Class<AssetBundles>("Ostrand.AssetBundles")
      .Function("AddAssetBundle", AssetBundles::AddAssetBundle)
      .Names("path, assetBundle")
      .Function("IsDownloaded", AssetBundles::IsDownloaded)
      .Names("path")
      .Function("Get", ByName{AssetBundles::Get})
      .Names("path, name, type")
      .Function("Get", ByPath{AssetBundles::Get})
      .Names("fullPath, type")
      .Function("Clear", AssetBundles::Clear);
}

}  // namespace rivelane
