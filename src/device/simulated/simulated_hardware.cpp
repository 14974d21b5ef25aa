#include "device/simulated/simulated_hardware.h"

#include <algorithm>
#include <span>

#include <nlohmann/json.hpp>

#include "device/simulated/simulated_service.h"
#include "device/simulated/simulation.h"

namespace rivelane {
namespace {

// In the order of NetworkKind.
constexpr std::string_view kNetworkNames[] = {"none", "mobile", "wifi"};

// In the order of SystemKind.
constexpr std::string_view kSystemNames[] = {"android", "iphone", "macos", "windows", "web"};

// The value whose name a setting holds.
template <class Enumeration>
Enumeration Choice(std::string_view key, std::span<const std::string_view> names,
                   Enumeration otherwise) {
  const auto name = std::ranges::find(names, Simulation::Text(key));
  return name == names.end() ? otherwise : static_cast<Enumeration>(name - names.begin());
}

}  // namespace

std::string SimulatedHardware::Model() const { return Simulation::Text("model"); }

std::string SimulatedHardware::OperatingSystem() const {
  return Simulation::Text("operating_system");
}

SystemKind SimulatedHardware::System() const {
  return Choice("system", kSystemNames, SystemKind::Other);
}

SystemLanguage SimulatedHardware::Language() const {
  return Choice("language", kSystemLanguageNames, SystemLanguage::Unknown);
}

float SimulatedHardware::BatteryLevel() const {
  const Json& level = Simulation::Setting("battery_level");
  return level.is_number() && level >= 0 && level <= 1 ? level.get<float>() : kUnknownBatteryLevel;
}

NetworkKind SimulatedHardware::Network() const {
  return Choice("network", kNetworkNames, NetworkKind::None);
}

bool SimulatedHardware::RequestAdvertisingIdentity(Answer<AdvertisingIdentity> answer) {
  const AdvertisingIdentity identity{
      .id = Simulation::Text("advertising_id"),
      .tracking_enabled = Simulation::Setting("advertising_enabled") == true,
      .error = {},
  };
  if (identity.id.empty()) return false;
  SimulatedService::Send(std::move(answer), identity);
  return true;
}

void SimulatedHardware::Vibrate() { Simulation::Show("vibrates"); }

}  // namespace rivelane
