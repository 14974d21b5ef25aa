/*
 * Serves assets from three places: the pool that LoadAsyncToPool fills, the built-in resources and
 * the downloaded bundles. Load asks the pool before the resources, and the functions ending in
 * Both ask the bundles before Load. Instantiating and reading text build on these lookups and pass
 * a missing asset on as null or as no text.
 */
#include "foundation/assets/assets.h"

#include <map>

#include <fmt/format.h>

#include "base/immortal.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/pictures/sprite.h"
#include "foundation/debug.h"

namespace rivelane {
namespace {

using reflect::Type;
using reflect::TypeOf;

struct LoadedAssets : std::map<std::string, Shared<Asset>, std::less<>> {};

Ref<GameObject> CloneOf(const Shared<Template>& original, Ref<Transform> parent) {
  return original ? original->Instantiate(parent) : nullptr;
}

// Copies the text, so the result does not depend on the asset's lifetime. An empty text stays
// distinct from a missing asset.
std::optional<std::string> TextOf(const Shared<TextAsset>& asset) {
  if (!asset) return std::nullopt;
  return std::string(asset->Text());
}

}  // namespace

Shared<Asset> Assets::Load(std::string_view path, const Type& type) {
  const auto& preloaded = Immortal<LoadedAssets>();
  const auto found = preloaded.find(path);
  // The type plays no part for a pooled asset, so the typed Load throws InvalidCastError if the
  // pool holds another class under this path, and does not go on to the resources.
  return found != preloaded.end() ? found->second : Resources::Load(path, type);
}

Shared<Sprite> Assets::LoadSprite(std::string_view path) { return Load<Sprite>(path); }

Shared<Texture> Assets::LoadTexture(std::string_view path) { return Load<Texture>(path); }

Shared<AssetRequest> Assets::LoadAsync(std::string_view path, const Type& type) {
  return Resources::LoadAsync(path, type);
}

// `path` is taken by value because the coroutine still needs it after the yield, when a view of
// the caller's string could dangle.
Routine Assets::LoadAsyncToPool(std::string path) {
  const Shared<AssetRequest> request = LoadAsync<Asset>(path);
  co_yield request;
  if (const Shared<Asset> asset = request->GetAsset()) {
    // Loading a path again replaces its entry, while a failed load leaves the earlier one in
    // place.
    Immortal<LoadedAssets>()[path] = asset;
  } else {
    Debug::LogError("로드 할 수 없는 에셋입니다. -> " + path);
  }
}

Shared<Asset> Assets::LoadAssetBundle(std::string_view path, std::string_view name,
                                      const Type& type) {
  return AssetBundles::Get(path, name, type);
}

Shared<Asset> Assets::LoadAssetBundle(std::string_view path, const Type& type) {
  return AssetBundles::Get(path, type);
}

Shared<Template> Assets::LoadAssetBundleObject(std::string_view path) {
  return AssetBundles::Get<Template>(path);
}

// One path is read in two ways: "ui/icons/star" is first asset "star" of bundle "ui/icons", then a
// whole path for Load.
Shared<Asset> Assets::LoadAssetBoth(std::string_view path, const Type& type) {
  const Shared<Asset> downloaded = AssetBundles::Get(path, type);
  return downloaded ? downloaded : Load(path, type);
}

Shared<Sprite> Assets::LoadSpriteBoth(std::string_view path) {
  return AssetAs<Sprite>(LoadAssetBoth(path, TypeOf<Sprite>()));
}

Shared<Texture> Assets::LoadTextureBoth(std::string_view path) {
  return AssetAs<Texture>(LoadAssetBoth(path, TypeOf<Texture>()));
}

Ref<GameObject> Assets::Instantiate(std::string_view path, Ref<Transform> parent) {
  return CloneOf(Load<Template>(path), parent);
}

Ref<GameObject> Assets::Instantiate(const Template& original, Ref<Transform> parent) {
  return original.Instantiate(parent);
}

Ref<GameObject> Assets::InstantiateFromAssetBundle(std::string_view path, Ref<Transform> parent) {
  const Shared<Template> original = LoadAssetBundleObject(path);
  // Without a slash, rfind gives npos and the whole path is taken as the bundle's. A bundle that
  // is there but lacks the asset gives null with no message.
  const std::string_view bundle = path.substr(0, path.rfind('/'));
  if (!original && !AssetBundles::IsDownloaded(bundle)) {
    Debug::LogError(fmt::format("{}: no bundle is loaded under \"{}\"", path, bundle));
  }
  return CloneOf(original, parent);
}

std::optional<std::string> Assets::ReadText(std::string_view path) {
  return TextOf(Load<TextAsset>(path));
}

std::optional<std::string> Assets::ReadTextFromAssetBundle(std::string_view path) {
  return TextOf(AssetBundles::Get<TextAsset>(path));
}

std::optional<std::string> Assets::LoadData(const std::string& name) {
  const auto downloaded = AssetBundles::Get<TextAsset>("data/guide", name);
  // For "items" this tries asset "items" of bundle "data/guide", then "DefaultData/items" through
  // Load, where a pooled asset comes first. A downloaded table that is empty still wins.
  return downloaded ? TextOf(downloaded) : ReadText("DefaultData/" + name);
}

}  // namespace rivelane
