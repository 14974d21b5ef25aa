// The phone that Rivelane runs on, as one small interface for each of its services. phone.cpp
// chooses their implementations, and is the only file here that a port changes.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "device/ads.h"
#include "device/billing.h"
#include "device/cloud.h"
#include "device/consent.h"
#include "device/hardware.h"
#include "device/notifications.h"
#include "device/reviews.h"
#include "device/runtime.h"
#include "device/sign_in.h"

namespace rivelane {

struct Phone {
  // Before any service is used. What the phone itself stores, it keeps below `data_folder`.
  // `now` is the frames' real time in seconds, for a phone that has no clock of its own.
  static void Open(const std::filesystem::path& data_folder, std::function<double()> now);

  // Made on first use, and there until the process ends.
  static const Phone& Get();

  std::unique_ptr<Hardware> hardware;
  std::unique_ptr<Runtime> runtime;
  std::unique_ptr<FederatedAuth> federated_auth;
  std::unique_ptr<AppleIdAuth> apple_id_auth;
  std::unique_ptr<GoogleAuth> google_auth;
  std::unique_ptr<Facebook> facebook;
  std::unique_ptr<Billing> billing;
  std::unique_ptr<Ads> ads;
  std::unique_ptr<Consent> consent;
  std::unique_ptr<Notifications> notifications;
  std::unique_ptr<Cloud> cloud;
  std::unique_ptr<Reviews> reviews;
};

}  // namespace rivelane
