/*
 * Registers the ad and consent types with the reflection registry, under the names by which
 * scripts know them. DescribeAds is the entry point and runs one function per group: the device's
 * records, AdMob, the consent flow and IronSource. The strings are what scripts depend on, so
 * renaming a C++ member leaves them as they are, while changing a string breaks the scripts that
 * use it.
 */
#include "platform/describe.h"

#include "device/phone.h"
#include "platform/ads/ad_mob.h"
#include "platform/ads/google_ump.h"
#include "platform/ads/iron_source.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using Bridge::AdMob;
using Bridge::GoogleUmp;
using reflect::Registry;

void DescribeAdRecords(Registry& registry) {
  registry.Class<ServiceError>("Device.ServiceError")
      .ReadOnly("status", &ServiceError::status)
      .ReadOnly("message", &ServiceError::message);
  registry.Class<AdsStatus>("Device.AdsStatus")
      .ReadOnly("ready", &AdsStatus::ready)
      .ReadOnly("description", &AdsStatus::description);
  // The one record here that scripts build themselves, so it has a constructor and writable
  // fields. The others carry answers from the service and are read-only.
  registry.Class<AdRequest>("Device.AdRequest")
      .Record()
      .Constructor<>()
      .Field("keywords", &AdRequest::keywords)
      .Field("extras", &AdRequest::extras);
  registry.Class<AdReward>("Device.AdReward")
      .ReadOnly("type", &AdReward::type)
      .ReadOnly("amount", &AdReward::amount);
  registry.Class<AdValue>("Device.AdValue")
      .ReadOnly("micros", &AdValue::micros)
      .ReadOnly("currency", &AdValue::currency);
  // No constructor: a script gets its ad from Load's OnLoaded and hands it back to Play.
  registry.Class<RewardedAd>("Device.RewardedAd")
      .Method("CanShow", &RewardedAd::CanShow)
      .Method("Destroy", &RewardedAd::Destroy);
}

void DescribeAdMob(Registry& registry) {
  registry.Class<AdsCallbackPump, Behaviour>("AdsCallbackPump");
  registry.Class<AdMob>("AdMob")
      .Function("AddTestDevice", AdMob::AddTestDevice)
      .Names("testDeviceId")
      .Function("Initialize", AdMob::Initialize)
      .Names("action(status)")
      .Function("Load", AdMob::Load)
      .Names(
          "adUnitId, request, OnLoaded(ad), onAdFailedToLoad(error), "
          "OnAdFullScreenContentOpened(zero), OnAdFullScreenContentClosed(zero), "
          "OnAdImpressionRecorded(zero), OnAdClicked(zero), OnAdFullScreenContentFailed(error), "
          "OnAdPaid(value)")
      .Function("Play", AdMob::Play)
      .Names("ad, callback(reward)")
      .StaticProperty(
          "IsInitialized", [] { return AdMob::IsInitialized.load(); },
          [](bool initialized) { AdMob::IsInitialized = initialized; });
}

void DescribeConsent(Registry& registry) {
  using enum ConsentStatus;
  registry.Enum<ConsentStatus>("Device.ConsentStatus", {{"Unknown", Unknown},
                                                        {"NotRequired", NotRequired},
                                                        {"Required", Required},
                                                        {"Obtained", Obtained}});
  // Registered without members, so to scripts a form is only a handle that they receive and pass
  // on.
  registry.Class<ConsentForm>("Device.ConsentForm");
  registry.Class<Consent>("Device.Consent")
      .StaticProperty("status", [] { return Phone::Get().consent->Status(); })
      .StaticProperty("isFormAvailable", [] { return Phone::Get().consent->IsFormAvailable(); });

  registry.Class<GoogleUmp>("Bridge.GoogleUmp")
      .Function("CallbackReg", GoogleUmp::CallbackReg)
      .Names("uciCallback(error), lcfCallback(form, error), scfCallback(error)")
      .Function("ResetConsentInformation", GoogleUmp::ResetConsentInformation)
      .Function("UpdateConsentInformation", GoogleUmp::UpdateConsentInformation)
      .Function("LoadConsentForm", GoogleUmp::LoadConsentForm)
      .Function("ShowConsentForm", GoogleUmp::ShowConsentForm)
      .StaticField("consentForm", &GoogleUmp::consentForm);
}

void DescribeIronSource(Registry& registry) {
  using enum CIronSource::IronSourceResult;
  // Both this enum and ConsentStatus have an Unknown, which is why each `using enum` stays inside
  // its own function.
  registry.Enum<CIronSource::IronSourceResult>(
      "IronSourceResult", {{"Unknown", Unknown},
                           {"SUCCESS", SUCCESS},
                           {"CLOSED", CLOSED},
                           {"ERROR", ERROR},
                           {"INVALID_PLATFORM", INVALID_PLATFORM},
                           {"FAILED_Video_NULL", FAILED_Video_NULL},
                           {"FAILED_OnAdNotAvailable", FAILED_OnAdNotAvailable},
                           {"FAILED_OnRequestFail", FAILED_OnRequestFail}});
  // Nested in CIronSource in C++, but registered under its bare name.
  registry.Class<CIronSource::IronSourceController, Behaviour>("IronSourceController");

  registry.Class<CIronSource>("CIronSource")
      .Function("Initialize", CIronSource::Initialize)
      .Function("Play", CIronSource::Play)
      .Names("placementName, onResult(result, detail)")
      .StaticProperty("IsRequestFailed", CIronSource::IsRequestFailed)
      .StaticProperty("IsAvil", CIronSource::IsAvil);
}

}  // namespace

void DescribeAds(Registry& registry) {
  DescribeAdRecords(registry);
  DescribeAdMob(registry);
  DescribeConsent(registry);
  DescribeIronSource(registry);
}

}  // namespace rivelane
