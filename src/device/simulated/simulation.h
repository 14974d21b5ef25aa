// What the services of the simulated phone share: the "device" section of the settings, a folder,
// and a way to show what a real phone would have done in the player's hand.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/json.h"
#include "base/signal.h"

namespace rivelane {

class Simulation {
 public:
  // A key below "device". They are read at each use; null, or empty, if the key is not set.
  static const Json& Setting(std::string_view key);
  static std::string Text(std::string_view key);

  // Whether the list under `key` holds `entry`.
  static bool Lists(std::string_view key, std::string_view entry);

  // Stands for the storage that a phone gives an application. Asking throws until it is set.
  static const std::filesystem::path& StorageFolder();
  static void SetStorageFolder(std::filesystem::path folder);

  // Writes "[phone] vibrates" to standard error, and tells the listeners. Any thread.
  static void Show(const std::string& event);
  static Signal<const std::string&>& Shown();
};

}  // namespace rivelane
