// Any file, taken as it is: a script, a table of data.
#pragma once

#include <string>

#include "base/strings.h"
#include "engine/assets/asset.h"

namespace rivelane {

struct TextAsset : Asset {
  std::string_view Text() const { return WithoutByteOrderMark(bytes); }

  std::string bytes;
};

}  // namespace rivelane
