/*
 * Passes the scripts' calls to the phone's ad service and brings its answers back to the main
 * thread. Each script callback is wrapped by a queue that the service can call from its own
 * thread; AdsCallbackPump runs what has gathered there on each update. Without a pump no callback
 * would run.
 */
#include "platform/ads/ad_mob.h"

#include "base/immortal.h"
#include "device/phone.h"
#include "platform/callback_queue.h"

namespace rivelane {
namespace {

struct AdsCallbacks : CallbackQueue {};

template <class Callback>
auto Queuing(Callback callback) {
  return Immortal<AdsCallbacks>().Queuing(std::move(callback));
}

// Fits an event without arguments to a callback that takes a number, which is always 0.
auto QueuingZero(Bridge::AdMob::OnEvent callback) {
  return [queue = Queuing(std::move(callback))] { queue(0); };
}

}  // namespace

void AdsCallbackPump::OnUpdate() { Immortal<AdsCallbacks>().Run(); }

namespace Bridge {

void AdMob::AddTestDevice(const std::string& testDeviceId) {
  // "SIMULATOR" goes in once, ahead of the first device. If no device is added the list stays
  // empty, and Initialize leaves the service unconfigured.
  if (test_devices_.empty()) test_devices_.emplace_back("SIMULATOR");
  test_devices_.push_back(testDeviceId);
}

void AdMob::Initialize(std::function<void(AdsStatus)> action) {
  Ads& ads = *Phone::Get().ads;
  if (!test_devices_.empty()) {
    ads.Configure({.child_directed = std::nullopt, .test_devices = test_devices_});
  }
  ads.Initialize([queue = Queuing(std::move(action))](const AdsStatus& status) {
    // Set before the action is queued, so the action already finds it true.
    IsInitialized = true;
    queue(status);
  });
}

void AdMob::Load(const std::string& adUnitId, const AdRequest& request,
                 std::function<void(Shared<RewardedAd>)> OnLoaded, OnError onAdFailedToLoad,
                 OnEvent OnAdFullScreenContentOpened, OnEvent OnAdFullScreenContentClosed,
                 OnEvent OnAdImpressionRecorded, OnEvent OnAdClicked,
                 OnError OnAdFullScreenContentFailed, std::function<void(AdValue)> OnAdPaid) {
  // Copies the callbacks, since the answer may come after Load has returned. An error reaches only
  // onAdFailedToLoad; with neither ad nor error, OnLoaded gets null.
  const auto answer = [=](const Shared<RewardedAd>& ad, const std::optional<ServiceError>& error) {
    if (error) return Queuing(onAdFailedToLoad)(*error);
    // Before the scripts get the ad: the main thread could show it while this one still attaches.
    if (ad) {
      ad->events.opened.Add(QueuingZero(OnAdFullScreenContentOpened));
      ad->events.closed.Add(QueuingZero(OnAdFullScreenContentClosed));
      ad->events.impression_recorded.Add(QueuingZero(OnAdImpressionRecorded));
      ad->events.clicked.Add(QueuingZero(OnAdClicked));
      ad->events.failed.Add(Queuing(OnAdFullScreenContentFailed));
      ad->events.paid.Add(Queuing(OnAdPaid));
    }
    Queuing(OnLoaded)(ad);
  };
  Phone::Get().ads->Load(adUnitId, request, answer);
}

void AdMob::Play(const Shared<RewardedAd>& ad,
                 std::function<void(std::optional<AdReward>)> callback) {
  const auto queue = Queuing(std::move(callback));
  // Without an ad the callback is queued too, so it does not run inside Play.
  ad ? ad->Show(queue) : queue(std::nullopt);
}

}  // namespace Bridge
}  // namespace rivelane
