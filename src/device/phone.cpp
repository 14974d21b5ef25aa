#include "device/phone.h"

#include "device/simulated/simulated_hardware.h"
#include "device/simulated/simulated_runtime.h"
#include "device/simulated/simulation.h"

namespace rivelane {

void Phone::Open(const std::filesystem::path& data_folder) {
  Simulation::SetStorageFolder(data_folder / "Phone");
}

const Phone& Phone::Get() {
  static const Phone* const phone = new Phone{
      .hardware = std::make_unique<SimulatedHardware>(),
      .runtime = std::make_unique<SimulatedRuntime>(),
  };
  return *phone;
}

}  // namespace rivelane
