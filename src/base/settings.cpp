#include "base/settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "base/files.h"
#include "base/immortal.h"
#include "base/strings.h"

namespace rivelane {
namespace {

// Settings are keys and small tables, written by hand.
constexpr std::size_t kMaxSettingsBytes = 1 << 20;

struct MergedSettings {
  Json root = Json::object();
  const Json unset;
};

void CheckKinds(const Json& current, const Json& patch, std::string_view source,
                const std::string& prefix) {
  for (const auto& [key, value] : patch.items()) {
    const auto old = current.find(key);
    if (old == current.end() || value.is_null()) continue;
    if (std::string_view(old->type_name()) != value.type_name()) {
      throw FormatError(fmt::format("{}: \"{}{}\" must be of kind {}, not {}", source, prefix, key,
                                    old->type_name(), value.type_name()));
    }
    if (value.is_object()) CheckKinds(*old, value, source, prefix + key + ".");
  }
}

}  // namespace

void Settings::Merge(std::string_view json, std::string_view source) {
  const Json patch = ParseJson(json, source);
  if (!patch.is_object()) throw FormatError(fmt::format("{}: expected a JSON object", source));
  Json& root = Immortal<MergedSettings>().root;
  CheckKinds(root, patch, source, "");
  root.merge_patch(patch);
}

void Settings::MergeFile(const std::filesystem::path& file) {
  const auto json = ReadFile(file, kMaxSettingsBytes);
  if (!json) throw Error(fmt::format("{}: no such settings file", file.string()));
  Merge(*json, file.string());
}

const Json& Settings::Get(std::string_view key) {
  const auto& settings = Immortal<MergedSettings>();
  const Json* node = &settings.root;
  for (const std::string_view name : Split(key, ".")) {
    const auto child = node->find(std::string(name));
    if (child == node->end()) return settings.unset;
    node = &*child;
  }
  return *node;
}

std::string Settings::GetText(std::string_view key) {
  const Json& value = Get(key);
  if (value.is_null()) return {};
  if (!value.is_string()) throw FormatError(fmt::format("the setting \"{}\" is not a text", key));
  return value.get<std::string>();
}

}  // namespace rivelane
