// Fonts as assets. A font is a JSON list of file names, such as ["Title.ttf", "DejaVuSans.ttf"];
// each is looked for beside the list, and then among the installed fonts.
#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset_library.h"

namespace rivelane {

std::vector<std::string_view> FontFileExtensions();

Shared<Asset> LoadFontFace(const AssetFile& file);
// Both give null for JSON that is no such list, and throw if a listed file is missing or damaged.
Shared<Asset> LoadFont(const AssetFile& file);
Shared<Asset> LoadMeshFont(const AssetFile& file);

}  // namespace rivelane
