/*
 * Builds the phone from simulated services and keeps it for the whole process. Open sets the
 * storage folder and the clock through static setters, outside the Phone object, so it has to run
 * before a service is used. Get then builds the set once and returns the same one afterwards.
 */
#include "device/phone.h"

#include "device/simulated/simulated_hardware.h"
#include "device/simulated/simulated_runtime.h"
#include "device/simulated/simulated_service.h"
#include "device/simulated/simulated_services.h"
#include "device/simulated/simulation.h"

namespace rivelane {

void Phone::Open(const std::filesystem::path& data_folder, std::function<double()> now) {
  Simulation::SetStorageFolder(data_folder / "Phone");
  SimulatedService::SetClock(std::move(now));
}

const Phone& Phone::Get() {
  // Initialization of a local static is thread-safe, so racing first calls share one phone. It is
  // never deleted, so no service is destroyed while the program exits.
  static const Phone* const phone = new Phone{
      .hardware = std::make_unique<SimulatedHardware>(),
      .runtime = std::make_unique<SimulatedRuntime>(),
      .federated_auth = SimulateFederatedAuth(),
      .apple_id_auth = SimulateAppleIdAuth(),
      .google_auth = SimulateGoogleAuth(),
      .facebook = SimulateFacebook(),
      .billing = SimulateBilling(),
      .ads = SimulateAds(),
      .consent = SimulateConsent(),
      .notifications = SimulateNotifications(),
      .cloud = SimulateCloud(),
      .reviews = SimulateReviews(),
  };
  return *phone;
}

}  // namespace rivelane
