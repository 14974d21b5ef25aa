// The client's version: the key of the remote configuration, and what crash reports carry.
#pragma once

#include <string_view>

namespace rivelane {

struct CurrentBundleVersion {
  static constexpr std::string_view version = "3.13.2";
};

struct BuildVersion {
  static constexpr std::string_view VersionStr = CurrentBundleVersion::version;
};

}  // namespace rivelane
