// Templates, scenes and every other asset that is a JSON file, read by the class descriptions.
// docs/templates.md gives the format.
#pragma once

#include "engine/assets/asset_library.h"

namespace rivelane {

// A file with a "type" is an asset of that class, and one with "components", "children" or
// "template" is a Template. Any other is only data, and gives null.
Shared<Asset> LoadJsonAsset(const AssetFile& file);

// The class that a file means by `name`, which must be a `base`. The engine's own classes may leave
// out their "Engine.". Throws a FormatError if there is none.
const reflect::Type& ClassNamed(const std::string& name, const reflect::Type& base);

}  // namespace rivelane
