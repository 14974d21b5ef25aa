/*
 * Keeps the preferences in memory as a map from key to int, float or text, and stores them as a
 * JSON file. Open fills the map, the getters and setters work on memory alone, and Save writes the
 * whole map back if the changed flag is up. Setting a value or deleting raises that flag, and a
 * successful write or another Open lowers it.
 */
#include "engine/core/player_prefs.h"

#include <map>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/bytes.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/immortal.h"
#include "base/json.h"
#include "base/strings.h"
#include "base/utf16.h"
#include "engine/core/log.h"

namespace rivelane {
namespace {

using Preference = std::variant<int, float, std::string>;
using Preferences = std::map<std::string, Preference>;

struct PreferenceStore {
  std::filesystem::path file;
  Preferences values;
  bool changed = false;
};

PreferenceStore& Store() { return Immortal<PreferenceStore>(); }

// Damaged files are set aside as "<file>.damaged", the newest, then ".damaged.1" and so on.
constexpr int kKeptDamaged = 3;

// The file is a JSON list of {"key": "volume", "float": "0.5"}, or of the same with "int" or
// "text". Values are written as texts, since JSON has no infinity; a text that is not UTF-8 is
// written as the list of its bytes.

constexpr const char* kKindNames[] = {"int", "float", "text"};  // In the order of Preference.

// If ToValidUtf8 has to alter the text, it was not UTF-8, and the JSON library would throw on
// dumping it. Such a text becomes a list of numbers, in which the byte 0xFF is 255.
Json WriteText(const std::string& text) {
  return ToValidUtf8(text) == text ? Json(text) : Json(ToBytes(text));
}

std::string ReadText(const Json& json) {
  if (!json.is_array()) return json.get<std::string>();
  std::string text;
  for (const Json& byte : json) {
    // get_ref throws for an element that is not stored as an unsigned number, such as -1 or 0.5,
    // and Open then treats the file as damaged.
    text += static_cast<char>(byte.get_ref<const Json::number_unsigned_t&>());
  }
  return text;
}

// Goes through ReadText because Write stores numbers as texts too. One number that does not parse
// fails the whole file, not just its entry.
template <class T>
T ReadNumber(const Json& json) {
  const std::optional<T> number = ParseNumber<T>(ReadText(json));
  if (!number) throw FormatError("a number cannot be read");
  return *number;
}

// The first kind name found decides, so "int" wins over "float". An entry with none of the three
// makes at() throw.
Preference ReadValue(const Json& entry) {
  if (entry.contains("int")) return ReadNumber<int>(entry["int"]);
  if (entry.contains("float")) return ReadNumber<float>(entry["float"]);
  return ReadText(entry.at("text"));
}

Preferences Read(const std::filesystem::path& file) {
  const std::optional<std::string> content = ReadFile(file);
  // When ReadFile gives nothing, the result is an empty map and no error, so Open does not take it
  // for damage.
  if (!content) return {};
  const Json entries = ParseJson(*content, file.filename().string());
  if (!entries.is_array()) throw FormatError("it is not a list");

  Preferences values;
  // A key that is listed twice keeps the later value.
  for (const Json& entry : entries) values[ReadText(entry.at("key"))] = ReadValue(entry);
  return values;
}

std::string Write(const Preferences& values) {
  Json entries = Json::array();
  for (const auto& [key, value] : values) {
    // For a float, fmt writes the shortest text that reads back as the same value, so nothing is
    // lost between runs.
    const std::string text =
        std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    // The variant's index picks the kind name: a float is alternative 1, which gives "float". A
    // new alternative needs its name at the same place in kKindNames, and a branch in ReadValue.
    entries.push_back({{"key", WriteText(key)}, {kKindNames[value.index()], WriteText(text)}});
  }
  return entries.dump(1);
}

// The newest goes to ".damaged", and the oldest kept leaves.
void SetAside(const std::filesystem::path& file) {
  const auto aside = [&](int age) {
    return file.string() + ".damaged" + (age > 0 ? fmt::format(".{}", age) : "");
  };
  std::error_code ignored;  // If it stays where it is, the next save replaces it.
  // Works from the oldest down, so that no file is overwritten before it has moved on:
  // ".damaged.1" becomes ".damaged.2", then ".damaged" becomes ".damaged.1", which frees the name
  // for the new one.
  for (int age = kKeptDamaged - 1; age > 0; --age) {
    std::filesystem::rename(aside(age - 1), aside(age), ignored);
  }
  std::filesystem::rename(file, aside(0), ignored);
}

template <class T>
T Get(const std::string& key, const T& fallback) {
  const auto found = Store().values.find(key);
  // get_if gives null when the key holds another kind. Nothing is converted: after
  // SetInt("volume", 1), GetFloat("volume") gives its fallback.
  const T* value = found == Store().values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

// Raises the flag even when the value is the same as before, so the next Save writes the file
// again.
void Set(const std::string& key, Preference value) {
  Store().values[key] = std::move(value);
  Store().changed = true;
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& file) {
  // Replaces the whole store, so changes not yet saved from an earlier Open are dropped. The path
  // is set before reading, so that Save has its target even if reading fails.
  Store() = {.file = file};
  try {
    // Read builds a map of its own, so when it throws halfway the store still holds the empty one.
    Store().values = Read(file);
  } catch (const std::exception& error) {
    Log::Error(
        fmt::format("{} is damaged and has been set aside: {}", file.string(), error.what()));
    SetAside(file);
  }
}

int PlayerPrefs::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }

float PlayerPrefs::GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
  return Get(key, fallback);
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }

void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) { return Store().values.contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
  if (Store().values.erase(key) > 0) Store().changed = true;
}

void PlayerPrefs::DeleteAll() {
  Store().values.clear();
  Store().changed = true;
}

bool PlayerPrefs::Save() {
  PreferenceStore& store = Store();
  // Before Open there is no path to write to. That counts as success, and the changes stay in
  // memory with the flag still up.
  if (!store.changed || store.file.empty()) return true;
  try {
    const std::string content = Write(store.values);
    // What Open could not read back would lose every preference.
    if (content.size() > kMaxFileBytes) {
      throw Error(
          fmt::format("they would take {} bytes, more than the {} MiB that their file may hold",
                      content.size(), kMaxFileBytes >> 20));
    }
    ReplaceFile(store.file, content);
    // Reached only if ReplaceFile did not throw. The flag thus doubles as the result below, and
    // stays up after a failure.
    store.changed = false;
  } catch (const Error& error) {
    Log::Error(fmt::format("the preferences were not saved: {}", error.what()));
  }
  return !store.changed;
}

}  // namespace rivelane
