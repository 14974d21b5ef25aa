/*
 * Serves the built-in assets from a list of folders on disk, through one library shared by the
 * whole program. Open sets the folders, and the loading functions pass requests to AssetLibrary,
 * which calls back into FilesAt and Read.
 */
#include "engine/assets/resources.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/files.h"
#include "base/immortal.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/asset_request.h"

namespace rivelane {
namespace {

namespace fs = std::filesystem;

class FolderLibrary final : public AssetLibrary {
 public:
  std::vector<fs::path> folders;  // The preferred first.

 private:
  std::vector<std::string> FilesAt(std::string_view path) const override {
    std::vector<std::string> files;
    for (const fs::path& folder : folders) {
      const fs::path wanted = folder / path;
      // Only the files of the current folder are sorted, from this position on, so the order of
      // the folders comes before that of the names.
      const auto from_earlier_folders = std::ssize(files);
      std::error_code no_such_folder;
      // With the error code, a folder that does not exist yields no entries instead of throwing.
      for (const auto& entry : fs::directory_iterator(wanted.parent_path(), no_such_folder)) {
        if (entry.path().stem() == wanted.filename() && entry.is_regular_file()) {
          files.push_back(entry.path());
        }
      }
      // By name, but a JSON file before the picture that it describes.
      std::ranges::sort(
          files.begin() + from_earlier_folders, files.end(), {},
          [](const std::string& file) { return std::pair(!file.ends_with(".json"), file); });
    }
    return files;
  }

  std::string Read(const std::string& file) const override {
    if (auto content = ReadFile(file)) return *std::move(content);
    // The file was there when it was listed but can no longer be read.
    throw Error(fmt::format("{} has gone", file));
  }
};

}  // namespace

Shared<Asset> Resources::Load(std::string_view path, const reflect::Type& type) {
  return Immortal<FolderLibrary>().Load(path, type);
}

Shared<AssetRequest> Resources::LoadAsync(std::string_view path, const reflect::Type& type) {
  // The load runs in a later frame, when the caller's text may be gone, so the path is copied. The
  // type is held by reference and must still exist then.
  return AssetRequest::Start([path = std::string(path), &type] { return Load(path, type); });
}

void Resources::ReleaseUnused() { Immortal<FolderLibrary>().ReleaseUnused(); }

void Resources::Open(std::vector<fs::path> folders) {
  // Callers put the strongest folder last, while FilesAt looks at the front first.
  std::ranges::reverse(folders);
  Immortal<FolderLibrary>().folders = std::move(folders);
}

}  // namespace rivelane
