/*
 * Puts the settings of the simulated phone under one prefix, and keeps the storage folder and the
 * signal for shown events in a single shared state.
 */
#include "device/simulated/simulation.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "base/immortal.h"
#include "base/settings.h"

namespace rivelane {
namespace {

struct SimulationState {
  std::filesystem::path storage_folder;
  Signal<const std::string&> shown;
};

// "reviews.delay" becomes "device.reviews.delay".
std::string WholeKey(std::string_view key) { return "device." + std::string(key); }

}  // namespace

const Json& Simulation::Setting(std::string_view key) { return Settings::Get(WholeKey(key)); }

std::string Simulation::Text(std::string_view key) { return Settings::GetText(WholeKey(key)); }

bool Simulation::Lists(std::string_view key, std::string_view entry) {
  const Json& list = Setting(key);
  // A key that is not set gives null, which iterates as empty, so nothing is listed. A lone string
  // iterates as a list of one.
  return std::find(list.begin(), list.end(), Json(entry)) != list.end();
}

const std::filesystem::path& Simulation::StorageFolder() {
  const std::filesystem::path& folder = Immortal<SimulationState>().storage_folder;
  // An empty path counts as not set, so setting one makes this throw again.
  if (folder.empty()) throw Error("the phone's storage is unavailable");
  return folder;
}

void Simulation::SetStorageFolder(std::filesystem::path folder) {
  Immortal<SimulationState>().storage_folder = std::move(folder);
}

void Simulation::Show(const std::string& event) {
  // Written before the listeners are told, so the line is out whatever they do.
  std::fprintf(stderr, "[phone] %s\n", event.c_str());
  Shown()(event);
}

Signal<const std::string&>& Simulation::Shown() { return Immortal<SimulationState>().shown; }

}  // namespace rivelane
