// The kinds of trophy that players win in ranked seasons.
#pragma once

namespace rivelane {

// What the host builds.
enum class SymbolType { Rings, Bracelets, Crowns, CrownFrames };

struct UserInfo {
  // What the host asks the scripts to build. They hold these numbers.
  enum class SymbolType { Unknown = -1, Rings, Bracelets, Crowns, MAX };
};

}  // namespace rivelane
