// The one way to loadable content: the built-in resources, what the scripts have preloaded of them,
// and the downloaded bundles.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/asset_request.h"
#include "engine/assets/template.h"
#include "foundation/assets/asset_bundles.h"

namespace rivelane {

class Sprite;
class Texture;

// Whatever is missing gives null, and nothing is logged. A damaged file throws.
class Assets {
 public:
  // What was preloaded under the path, whatever its class, or else the built-in resource.
  static Shared<Asset> Load(std::string_view path, const reflect::Type& type);
  template <class T>
  static Shared<T> Load(std::string_view path) {
    return AssetAs<T>(Load(path, reflect::TypeOf<T>()));
  }
  static Shared<Asset> LoadObject(std::string_view path) { return Load<Asset>(path); }
  static Shared<Sprite> LoadSprite(std::string_view path);
  static Shared<Texture> LoadTexture(std::string_view path);

  // Goes past what was preloaded.
  static Shared<AssetRequest> LoadAsync(std::string_view path, const reflect::Type& type);
  template <class T>
  static Shared<AssetRequest> LoadAsync(std::string_view path) {
    return LoadAsync(path, reflect::TypeOf<T>());
  }
  // Preloads, for as long as the process lives.
  static Routine LoadAsyncToPool(std::string path);

  // See AssetBundles::Get.
  static Shared<Asset> LoadAssetBundle(std::string_view path, std::string_view name,
                                       const reflect::Type& type);
  static Shared<Asset> LoadAssetBundle(std::string_view path, const reflect::Type& type);
  template <class T>
  static Shared<T> LoadAssetBundle(std::string_view path, std::string_view name) {
    return AssetBundles::Get<T>(path, name);
  }
  template <class T>
  static Shared<T> LoadAssetBundle(std::string_view path) {
    return AssetBundles::Get<T>(path);
  }
  static Shared<Template> LoadAssetBundleObject(std::string_view path);

  // The bundles first, then Load.
  static Shared<Asset> LoadAssetBoth(std::string_view path, const reflect::Type& type);
  static Shared<Sprite> LoadSpriteBoth(std::string_view path);
  static Shared<Texture> LoadTextureBoth(std::string_view path);

  static Ref<GameObject> Instantiate(std::string_view path, Ref<Transform> parent = nullptr);
  static Ref<GameObject> Instantiate(const Template& original, Ref<Transform> parent = nullptr);
  static Ref<GameObject> InstantiateFromAssetBundle(std::string_view path, Ref<Transform> parent);

  static std::optional<std::string> ReadText(std::string_view path);
  static std::optional<std::string> ReadTextFromAssetBundle(std::string_view path);
  // A table of game data: the downloaded one, or else the one that came with the program.
  static std::optional<std::string> LoadData(const std::string& name);
};

}  // namespace rivelane
