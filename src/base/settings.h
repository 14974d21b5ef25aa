// What differs between one installation and the next: addresses, keys, the simulated phone.
// docs/settings.md lists the keys.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/json.h"

namespace rivelane {

// Settings are merged at start-up and only read from then on, by any thread. A key is a dotted
// path: "credentials.site_code".
class Settings {
 public:
  // Lays a JSON object over the settings so far: objects merge key by key, null removes a key, and
  // anything else replaces it. A key keeps its kind, so a mistake is refused here, by name.
  static void Merge(std::string_view json, std::string_view source);
  static void MergeFile(const std::filesystem::path& file);

  // Null if the key is not set.
  static const Json& Get(std::string_view key);

  // Empty if the key is not set.
  static std::string GetText(std::string_view key);
};

}  // namespace rivelane
