// Assets that arrive after the program does: a zip of the same kinds of file as the resources, read
// in memory. A reference in one of its files leads to its own asset, or else to a built-in one.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/asset_request.h"
#include "engine/assets/zip_archive.h"

namespace rivelane {

// Hold it by Shared. It is an Asset itself, so that an AssetRequest can deliver it.
class AssetBundle final : public Asset, public AssetLibrary {
 public:
  // These throw, naming the bundle, unless it is a zip that ZipArchive accepts. A file in it is
  // looked at only when it is first asked for.
  static Shared<AssetBundle> FromBytes(ByteView zip, std::optional<std::string> name = {});
  static Shared<AssetBundle> FromFile(const std::string& path);
  static Shared<AssetRequest> FromBytesAsync(Bytes zip, std::optional<std::string> name = {});
  static Shared<AssetRequest> FromFileAsync(std::string path);

  static void UnloadAll();

  AssetBundle(std::string zip, const std::string& bundle_name);
  ~AssetBundle() override;

  // The paths of its assets, sorted.
  std::vector<std::string> AssetPaths() const;

  // Frees the zip, and from then on it has no assets. Those loaded before stay usable.
  void Unload();

 private:
  std::vector<std::string> FilesAt(std::string_view path) const override;
  std::string Read(const std::string& file) const override { return archive_->Read(file); }
  std::string Locate(const std::string& file) const override { return name + ": " + file; }

  std::optional<ZipArchive> archive_;
  std::map<std::string, std::vector<std::string>, std::less<>> files_;  // By asset path.
};

}  // namespace rivelane
