// The services of the simulated phone, each in the source file named for its interface's header.
// docs/simulated-phone.md gives their settings.
#pragma once

#include <memory>

#include "device/phone.h"

namespace rivelane {

std::unique_ptr<FederatedAuth> SimulateFederatedAuth();
std::unique_ptr<AppleIdAuth> SimulateAppleIdAuth();
std::unique_ptr<GoogleAuth> SimulateGoogleAuth();
std::unique_ptr<Facebook> SimulateFacebook();
std::unique_ptr<Billing> SimulateBilling();
std::unique_ptr<Ads> SimulateAds();
std::unique_ptr<Consent> SimulateConsent();
std::unique_ptr<Notifications> SimulateNotifications();
std::unique_ptr<Cloud> SimulateCloud();
std::unique_ptr<Reviews> SimulateReviews();

}  // namespace rivelane
