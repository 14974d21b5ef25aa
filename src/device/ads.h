// Video ads that the player watches for a reward.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/shared.h"
#include "base/signal.h"
#include "device/answer.h"

namespace rivelane {

struct AdsConfiguration {
  std::optional<bool> child_directed;
  std::vector<std::string> test_devices;
};

struct AdsStatus {
  bool ready = false;
  std::string description;
};

struct AdRequest {
  std::vector<std::string> keywords;
  std::map<std::string, std::string> extras;
};

struct AdReward {
  std::string type;
  double amount = 0;
};

// What showing an ad has earned the publisher.
struct AdValue {
  std::int64_t micros = 0;  // Millionths of the currency's unit.
  std::string currency;
};

// A loaded ad, good for one showing.
class RewardedAd {
 public:
  // Raised on any thread, and none before Show.
  struct Events {
    Signal<> opened;
    Signal<> impression_recorded;
    Signal<AdValue> paid;
    Signal<> clicked;
    Signal<> closed;
    Signal<ServiceError> failed;
  };

  virtual ~RewardedAd() = default;

  virtual bool CanShow() const = 0;
  // Answers only if the player earns the reward.
  virtual void Show(Answer<AdReward> rewarded) = 0;
  // It can no longer be shown, and lets go of its handlers.
  virtual void Destroy() = 0;

  Events events;
};

class Ads {
 public:
  virtual ~Ads() = default;

  virtual void Configure(const AdsConfiguration& configuration) = 0;
  virtual void Initialize(Answer<AdsStatus> answer) = 0;
  // The answer may hold neither an ad nor an error.
  virtual void Load(const std::string& unit_id, const AdRequest& request,
                    Answer<Shared<RewardedAd>, std::optional<ServiceError>> answer) = 0;
};

}  // namespace rivelane
