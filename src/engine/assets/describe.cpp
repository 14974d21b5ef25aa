/*
 * Describes the asset classes to the reflection registry under their "Engine." names, which is
 * where ClassNamed looks them up. Asset comes first and the classes derived from it name it as
 * their base. Each Names call gives the parameter names of the function or method just before it.
 */
#include "engine/describe.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_request.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/assets/text_asset.h"
#include "reflect/registry.h"

namespace rivelane {

void DescribeEngineAssets(reflect::Registry& registry) {
  using reflect::Type;

  registry.Class<Asset>("Engine.Asset").Property("name", &Asset::name);

  // The text leaves out a leading byte order mark, while the bytes are the whole content.
  registry.Class<TextAsset, Asset>("Engine.TextAsset")
      .Property("text", &TextAsset::Text)
      .Property("bytes", [](const TextAsset& self) { return ToBytes(self.bytes); });

  // An object given where a template is wanted is wrapped without being owned, so it outlives the
  // wrapper.
  registry.Class<Template, Asset>("Engine.Template").ConvertsFrom(Template::Borrowing);

  registry.Class<AssetRequest, Enumerator>("Engine.AssetRequest")
      .Property("isDone", &AssetRequest::IsDone)
      .Property("asset", &AssetRequest::GetAsset);

  // Load has several overloads, so lambdas pick out the one that is meant.
  registry.Class<Resources>("Engine.Resources")
      .Function("Load", [](std::string_view path) { return Resources::Load(path); })
      .Names("path")
      .Function("Load",
                [](std::string_view path, const Type& type) { return Resources::Load(path, type); })
      .Names("path, type")
      .Function("LoadAsync", Resources::LoadAsync)
      .Names("path, type");

  registry.Class<AssetBundle, Asset>("Engine.AssetBundle")
      .Function("FromBytes", AssetBundle::FromBytes)
      .Names("zip, name")
      .Function("FromFile", AssetBundle::FromFile)
      .Names("path")
      .Function("FromBytesAsync", AssetBundle::FromBytesAsync)
      .Names("zip, name")
      .Function("FromFileAsync", AssetBundle::FromFileAsync)
      .Names("path")
      .Function("UnloadAll", AssetBundle::UnloadAll)
      .Property("assetPaths", &AssetBundle::AssetPaths)
      .Method("Load", &AssetBundle::Load)
      .Names("path, type")
      .Method("Load",
              [](AssetBundle& self, std::string_view path) {
                // Without a type the request is for any Asset, and the file decides what comes
                // back.
                return self.Load(path, reflect::TypeOf<Asset>());
              })
      .Names("path")
      .Method("Unload", &AssetBundle::Unload);
}

}  // namespace rivelane
