#include "engine/assets/asset_library.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/files.h"
#include "base/scope_exit.h"
#include "base/strings.h"
#include "engine/assets/json_assets.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/assets/text_asset.h"
#include "engine/pictures/sprite.h"
#include "engine/text/font.h"
#include "engine/text/font_files.h"

namespace rivelane {
namespace {

using reflect::Type;
using reflect::TypeOf;

// Files that refer to each other in a longer chain than this are taken to be hostile.
constexpr std::size_t kMaxNestedLoads = 16;

struct Loader {
  std::vector<std::string_view> extensions;  // None means any.
  const Type& type;                          // Of what it makes, or a base of that.
  Shared<Asset> (*load)(const AssetFile&);   // Null if the file turns out to be something else.
};

Shared<Asset> LoadText(const AssetFile& file) {
  auto text = MakeShared<TextAsset>();
  text->bytes = file.content;
  return text;
}

Shared<Asset> LoadTexture(const AssetFile& file) {
  try {
    const bool is_svg = ToLower(file.location).ends_with(".svg");
    return is_svg ? Texture::FromSvg(file.content) : Texture::Decode(AsBytes(file.content));
  } catch (const Error& error) {
    throw FormatError(fmt::format("{}: {}", file.location, error.what()));
  }
}

// Around the same file's texture, so that the picture is decoded and kept only once.
Shared<Asset> LoadSprite(const AssetFile& file) {
  const Shared<Asset> texture = file.library.Load(file.folder + file.name, TypeOf<Texture>());
  return MakeShared<Sprite>(std::static_pointer_cast<Texture>(texture));
}

// Where several take one extension, the first is what such a file naturally is.
const std::vector<Loader>& Loaders() {
  static const std::vector<Loader> loaders = {
      {{".json"}, TypeOf<Asset>(), LoadJsonAsset},
      {{".png", ".jpg", ".jpeg", ".svg"}, TypeOf<Texture>(), LoadTexture},
      {{".png", ".jpg", ".jpeg", ".svg"}, TypeOf<Sprite>(), LoadSprite},
      {{".json"}, TypeOf<Font>(), LoadFont},
      {{".json"}, TypeOf<MeshFont>(), LoadMeshFont},
      {FontFileExtensions(), TypeOf<FontFace>(), LoadFontFace},
      {{}, TypeOf<TextAsset>(), LoadText},
  };
  return loaders;
}

bool CanServe(const Loader& loader, std::string_view extension, const Type& wanted) {
  if (!loader.extensions.empty() && std::ranges::count(loader.extensions, extension) == 0) {
    return false;
  }
  // Only its content tells what a JSON file is, but as a text it need not even be well-formed.
  if (loader.load == LoadJsonAsset) return &wanted != &TypeOf<TextAsset>();
  return loader.type.IsA(wanted);
}

}  // namespace

Shared<Asset> AssetLibrary::Load(std::string_view path, const Type& type) {
  const Type& wanted = &type == &TypeOf<GameObject>() ? TypeOf<Template>() : type;
  Key request(path, &wanted);
  if (const auto known = by_request_.find(request); known != by_request_.end())
    return known->second;
  if (!StaysInside(path) || !wanted.IsA(TypeOf<Asset>())) return nullptr;

  // Asking again is no fault in itself: a sprite's file asks for the picture beside it.
  const bool asked_again = std::ranges::count(open_requests_, request) > 0;
  const bool too_deep = open_requests_.size() >= kMaxNestedLoads;
  if (!too_deep) {
    open_requests_.push_back(request);
    const ScopeExit done([this] { open_requests_.pop_back(); });
    for (const std::string& file : FilesAt(path)) {
      if (auto asset = LoadFile(file, path, wanted)) return by_request_[request] = std::move(asset);
    }
  }
  if (asked_again || too_deep) throw FormatError(fmt::format("\"{}\" refers to itself", path));
  return nullptr;
}

Shared<Asset> AssetLibrary::LoadReferenced(std::string_view path, const Type& type) {
  const Shared<Asset> own = Load(path, type);
  return own ? own : Resources::Load(path, type);
}

void AssetLibrary::ReleaseUnused() {
  by_request_.clear();
  // One that goes may have been the last to hold another.
  while (std::erase_if(by_file_, [](const auto& entry) { return entry.second.use_count() <= 1; })) {
  }
}

void AssetLibrary::ForgetLoaded() {
  by_request_.clear();
  by_file_.clear();
}

Shared<Asset> AssetLibrary::LoadFile(const std::string& file, std::string_view path,
                                     const Type& type) {
  const std::string folder(path.substr(0, path.rfind('/') + 1));
  const std::string name(path.substr(folder.size()));
  const std::string extension = ToLower(std::filesystem::path(file).extension().string());
  for (const Loader& loader : Loaders()) {
    const Key key(file, &loader.type);
    // A file that is being loaded may refer to its neighbour of the same path, never to itself.
    if (!CanServe(loader, extension, type) || open_files_.contains(key)) continue;

    if (!by_file_.contains(key)) {
      open_files_.insert(key);
      const ScopeExit done([&] { open_files_.erase(key); });
      Shared<Asset> asset = loader.load({*this, Locate(file), folder, name, Read(file)});
      if (asset) asset->name = name;
      by_file_[key] = std::move(asset);
    }
    const Shared<Asset>& asset = by_file_[key];
    if (asset && Value(asset).GetType()->IsA(type)) return asset;
  }
  return nullptr;
}

}  // namespace rivelane
