// The player's small choices, kept from one run to the next. Main thread only.
#pragma once

#include <filesystem>
#include <string>

namespace rivelane {

// A key holds one value. Asked for another kind, it gives the fallback, as a missing key does.
// Keys and texts may hold any bytes.
class PlayerPrefs {
 public:
  // Takes the preferences from `file` and saves them there from now on. A damaged file is logged
  // and renamed to end in ".damaged", and the preferences start empty. The two damaged before it
  // are kept as ".damaged.1" and ".damaged.2".
  static void Open(const std::filesystem::path& file);

  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = {});

  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Writes what has changed; the engine also does so when it quits. A full disk is no reason to
  // break off whatever the player was doing: a failure is logged, gives false, and leaves the
  // changes for the next call. Preferences that would make a file too large for Open to read fail
  // so too, and the file stays as it was.
  static bool Save();
};

}  // namespace rivelane
