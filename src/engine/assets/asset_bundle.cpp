#include "engine/assets/asset_bundle.h"

#include <filesystem>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/files.h"
#include "base/immortal.h"
#include "engine/core/log.h"

namespace rivelane {
namespace {

namespace fs = std::filesystem;

struct LoadedBundles : std::set<AssetBundle*> {};

// A damaged download is an error to log, as FromBytes makes it one for the script, and no fault of
// the program's to report as a crash.
template <class Load>
Shared<AssetRequest> StartLogged(Load load) {
  return AssetRequest::Start([load = std::move(load)]() -> Shared<Asset> {
    try {
      return load();
    } catch (const Error& error) {
      Log::Error(error.what());
      return nullptr;
    }
  });
}

}  // namespace

Shared<AssetBundle> AssetBundle::FromBytes(ByteView zip, std::optional<std::string> name) {
  return MakeShared<AssetBundle>(std::string(AsText(zip)), name.value_or("bundle"));
}

Shared<AssetBundle> AssetBundle::FromFile(const std::string& path) {
  auto zip = ReadFile(path, ZipArchive::kMaxTotalSize);
  if (!zip) throw Error(fmt::format("cannot read {}: there is no such file", path));
  return MakeShared<AssetBundle>(*std::move(zip), path);
}

Shared<AssetRequest> AssetBundle::FromBytesAsync(Bytes zip, std::optional<std::string> name) {
  return StartLogged(
      [zip = std::move(zip), name = std::move(name)] { return FromBytes(zip, name); });
}

Shared<AssetRequest> AssetBundle::FromFileAsync(std::string path) {
  return StartLogged([path = std::move(path)] { return FromFile(path); });
}

void AssetBundle::UnloadAll() {
  const auto& loaded = Immortal<LoadedBundles>();
  while (!loaded.empty()) (*loaded.begin())->Unload();
}

AssetBundle::AssetBundle(std::string zip, const std::string& bundle_name)
    : archive_(std::in_place, std::move(zip), bundle_name) {
  name = bundle_name;
  // In order of name, which puts a JSON file before the picture that it describes.
  for (const std::string& file : archive_->Paths()) {
    // Less its extension, "..png" is no path that anything could be loaded by.
    const std::string path = fs::path(file).replace_extension();
    if (StaysInside(path)) files_[path].push_back(file);
  }
  Immortal<LoadedBundles>().insert(this);
}

AssetBundle::~AssetBundle() { Immortal<LoadedBundles>().erase(this); }

std::vector<std::string> AssetBundle::AssetPaths() const {
  std::vector<std::string> paths;
  paths.reserve(files_.size());
  for (const auto& [path, files] : files_) paths.push_back(path);
  return paths;
}

void AssetBundle::Unload() {
  Immortal<LoadedBundles>().erase(this);
  files_.clear();
  archive_.reset();
  ForgetLoaded();
}

std::vector<std::string> AssetBundle::FilesAt(std::string_view path) const {
  const auto found = files_.find(path);
  return found == files_.end() ? std::vector<std::string>() : found->second;
}

}  // namespace rivelane
