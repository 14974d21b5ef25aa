// Rewarded video ads for the scripts. Every callback runs from the pump, on the main thread, and
// any of them may be nil.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "device/ads.h"
#include "engine/scene/behaviour.h"

namespace rivelane {

// The host object has one.
class AdsCallbackPump final : public Behaviour {
 private:
  void OnUpdate() override;
};

namespace Bridge {

class AdMob {
 public:
  using OnEvent = std::function<void(int zero)>;
  using OnError = std::function<void(ServiceError)>;

  // Before Initialize.
  static void AddTestDevice(const std::string& testDeviceId);
  static void Initialize(std::function<void(AdsStatus)> action);

  // `OnLoaded` may be given no ad. The last six are the events of the ad that it is given.
  static void Load(const std::string& adUnitId, const AdRequest& request,
                   std::function<void(Shared<RewardedAd>)> OnLoaded, OnError onAdFailedToLoad,
                   OnEvent OnAdFullScreenContentOpened, OnEvent OnAdFullScreenContentClosed,
                   OnEvent OnAdImpressionRecorded, OnEvent OnAdClicked,
                   OnError OnAdFullScreenContentFailed, std::function<void(AdValue)> OnAdPaid);

  // Calls back only if the reward is earned, or with none if there is no ad.
  static void Play(const Shared<RewardedAd>& ad,
                   std::function<void(std::optional<AdReward>)> callback);

  static inline std::atomic<bool> IsInitialized = false;  // Set on the service's thread.

 private:
  static inline std::vector<std::string> test_devices_;
};

}  // namespace Bridge
}  // namespace rivelane
