/*
 * Builds font assets, either one face straight from a file's bytes or a whole font from a JSON
 * list. LoadList checks the shape of the entire list before FindFace loads the first face, and
 * passes the faces on in list order. A list of the wrong shape gives null, while a name that
 * FindFace cannot resolve throws.
 */
#include "engine/text/font_files.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "base/json.h"
#include "base/strings.h"
#include "engine/text/font.h"

namespace rivelane {
namespace {

bool NamesAFontFile(const Json& entry) {
  if (!entry.is_string()) return false;
  const std::string name = ToLower(entry.get<std::string>());
  return std::ranges::any_of(FontFileExtensions(),
                             [&](std::string_view extension) { return name.ends_with(extension); });
}

Shared<FontFace> FindFace(const AssetFile& list, const std::string& file_name) {
  // The asset is asked for without its extension, so "Title.ttf" becomes the folder and "Title".
  // NamesAFontFile has already made sure that there is a dot to cut at.
  const std::string path = list.folder + file_name.substr(0, file_name.rfind('.'));
  if (const auto beside = list.library.LoadReferenced(path, reflect::TypeOf<FontFace>())) {
    return std::static_pointer_cast<FontFace>(beside);
  }
  if (auto installed = FontFace::Installed(file_name)) return installed;
  throw FormatError(
      fmt::format("{}: \"{}\" is neither beside it nor installed", list.location, file_name));
}

template <class Kind>
Shared<Asset> LoadList(const AssetFile& file) {
  const Json list = ParseJson(WithoutByteOrderMark(file.content), file.location);
  // all_of holds for an empty list, so that case needs its own test.
  if (!list.is_array() || list.empty() || !std::all_of(list.begin(), list.end(), NamesAFontFile)) {
    return nullptr;
  }
  std::vector<Shared<FontFace>> faces;
  for (const Json& entry : list) faces.push_back(FindFace(file, entry.get<std::string>()));
  return MakeShared<Kind>(std::move(faces));
}

}  // namespace

std::vector<std::string_view> FontFileExtensions() { return {".otf", ".ttc", ".ttf"}; }

Shared<Asset> LoadFontFace(const AssetFile& file) {
  return MakeShared<FontFace>(file.content, file.location);
}

Shared<Asset> LoadFont(const AssetFile& file) { return LoadList<Font>(file); }

Shared<Asset> LoadMeshFont(const AssetFile& file) { return LoadList<MeshFont>(file); }

}  // namespace rivelane
