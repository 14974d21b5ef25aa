// A set of files from which assets are loaded by path: the built-in resources, or a bundle. An
// asset's path is its file's, less the extension.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "reflect/value.h"

namespace rivelane {

class AssetLibrary;

// What a loader is given.
struct AssetFile {
  AssetLibrary& library;  // To load whatever the file refers to.
  std::string location;   // The file's whole name, for messages.
  std::string folder;     // The asset's path before its last part: empty, or ending in "/".
  std::string name;       // The last part of the asset's path.
  std::string content;
};

class AssetLibrary {
 public:
  virtual ~AssetLibrary() = default;

  // The first file at `path` that can be a `type`; null if there is none. Asking for Asset takes
  // each file as what it most naturally is, and asking for GameObject gives a Template. Loading it
  // again gives the same asset. A damaged file throws a FormatError that names it.
  Shared<Asset> Load(std::string_view path, const reflect::Type& type);

  // For a reference in one of this library's files: its own asset, or else a built-in one.
  Shared<Asset> LoadReferenced(std::string_view path, const reflect::Type& type);

  // Lets go of the assets that nobody else holds.
  void ReleaseUnused();

 protected:
  // The files whose names are `path` and an extension, the preferred first. `path` stays inside.
  virtual std::vector<std::string> FilesAt(std::string_view path) const = 0;
  virtual std::string Read(const std::string& file) const = 0;
  // How a message should name the file.
  virtual std::string Locate(const std::string& file) const { return file; }

  // Assets that someone still holds live on.
  void ForgetLoaded();

 private:
  using Key = std::pair<std::string, const reflect::Type*>;

  Shared<Asset> LoadFile(const std::string& file, std::string_view path, const reflect::Type& type);

  std::map<Key, Shared<Asset>> by_request_;  // Path and the type asked for.
  std::map<Key, Shared<Asset>> by_file_;     // File and its loader's type.
  std::vector<Key> open_requests_;           // Those being served, the outermost first.
  std::set<Key> open_files_;
};

}  // namespace rivelane
