#include "device/simulated/simulated_hardware.h"

#include <algorithm>
#include <span>

#include <nlohmann/json.hpp>

#include "device/simulated/simulation.h"

namespace rivelane {
namespace {

// In the order of NetworkKind.
constexpr std::string_view kNetworkNames[] = {"none", "mobile", "wifi"};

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

void SimulatedHardware::Vibrate() { Simulation::Show("vibrates"); }

}  // namespace rivelane
