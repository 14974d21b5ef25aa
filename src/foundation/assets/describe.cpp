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

  registry.Class<Assets>("Ostrand.Assets")
      .Function("Load", ByPath{Assets::Load})
      .Function("LoadObject", Assets::LoadObject)
      .Function("LoadSprite", Assets::LoadSprite)
      .Function("LoadTexture", Assets::LoadTexture)
      .Function("LoadAsync",
                [](Path path, const Type& type) { return Assets::LoadAsync(path, type); })
      .Function("LoadAsyncToPool", Assets::LoadAsyncToPool)
      .Function("LoadAssetBundle", ByName{Assets::LoadAssetBundle})
      .Function("LoadAssetBundle", ByPath{Assets::LoadAssetBundle})
      .Function("LoadAssetBundleObject", Assets::LoadAssetBundleObject)
      .Function("LoadAssetBoth", Assets::LoadAssetBoth)
      .Function("LoadSpriteBoth", Assets::LoadSpriteBoth)
      .Function("LoadTextureBoth", Assets::LoadTextureBoth)
      .Function("Instantiate", WithParameters<Path, Ref<Transform>>(Assets::Instantiate))
      .Function("Instantiate", WithParameters<const Template&, Ref<Transform>>(Assets::Instantiate))
      .Function("InstantiateFromAssetBundle", Assets::InstantiateFromAssetBundle)
      .Function("ReadText", Assets::ReadText)
      .Function("ReadTextFromAssetBundle", Assets::ReadTextFromAssetBundle)
      .Function("LoadData", Assets::LoadData);

  registry.Class<AssetBundles>("Ostrand.AssetBundles")
      .Function("AddAssetBundle", AssetBundles::AddAssetBundle)
      .Function("IsDownloaded", AssetBundles::IsDownloaded)
      .Function("Get", ByName{AssetBundles::Get})
      .Function("Get", ByPath{AssetBundles::Get})
      .Function("Clear", AssetBundles::Clear);
}

}  // namespace rivelane
