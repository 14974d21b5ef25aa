#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/numbers.h"
#include "device/simulated/simulated_service.h"
#include "device/simulated/simulated_services.h"
#include "device/simulated/simulation.h"

namespace rivelane {
namespace {

using Outcome = SimulatedService::Outcome;

class SimulatedAd final : public RewardedAd, public std::enable_shared_from_this<SimulatedAd> {
 public:
  SimulatedAd(SimulatedService& service, const Json& unit) : service_(service), unit_(unit) {}

  bool CanShow() const override { return !used_; }

  void Show(Answer<AdReward> rewarded) override {
    const bool was_used = std::exchange(used_, true);
    service_.Later([self = shared_from_this(), was_used, rewarded] {
      if (was_used) return self->Raise(&Events::failed, ServiceError{"Used", "the ad is used up"});
      self->Play(rewarded);
    });
  }

  void Destroy() override {
    used_ = true;
    for (Signal<>* signal :
         {&events.opened, &events.impression_recorded, &events.clicked, &events.closed}) {
      signal->Clear();
    }
    events.paid.Clear();
    events.failed.Clear();
  }

 private:
  template <class... Parts>
  void Raise(Signal<Parts...> Events::*event, Parts... parts) {
    SimulatedService::Send(
        [self = shared_from_this(), event, parts...] { (self->events.*event)(parts...); });
  }

  // To cancel is to close the ad before its end.
  void Play(const Answer<AdReward>& rewarded) {
    const Outcome outcome = service_.Next("show");
    if (outcome != Outcome::Success && outcome != Outcome::Cancel) {
      return Raise(&Events::failed, service_.ErrorOf(outcome));
    }
    Simulation::Show("plays an ad");
    Raise(&Events::opened);
    Raise(&Events::impression_recorded);
    Raise(&Events::paid, AdValue{Truncate<std::int64_t>(NumberOf(Member(unit_, "micros"))),
                                 TextOf(Member(unit_, "currency"))});
    if (Member(unit_, "clicked") == true) Raise(&Events::clicked);
    if (outcome == Outcome::Success) {
      const AdReward reward{TextOf(Member(unit_, "reward")), NumberOf(Member(unit_, "amount"))};
      SimulatedService::Send(rewarded, reward);
    }
    Raise(&Events::closed);
  }

  SimulatedService& service_;
  const Json unit_;
  bool used_ = false;
};

class SimulatedAds final : public Ads, SimulatedService {
 public:
  SimulatedAds() : SimulatedService("ads") {}

  void Configure(const AdsConfiguration& configuration) override {
    Simulation::Show(
        fmt::format("serves test ads to {}", fmt::join(configuration.test_devices, ", ")));
  }

  void Initialize(Answer<AdsStatus> answer) override {
    Later([this, answer] {
      if (Setting("units").empty()) {
        return Send(answer, AdsStatus{false, ErrorOf(Outcome::Unavailable).message});
      }
      Send(answer, AdsStatus{true, "ready"});
    });
  }

  // It has one ad for each unit, whatever the request asks for.
  void Load(const std::string& unit_id, const AdRequest& /*request*/,
            Answer<Shared<RewardedAd>, std::optional<ServiceError>> answer) override {
    Later([this, unit_id, answer] {
      const Json& unit = Member(Setting("units"), unit_id);
      const Outcome outcome = unit.is_object() ? Next("load") : Outcome::Unavailable;
      if (outcome == Outcome::Fault) return Send(answer, nullptr, std::nullopt);
      if (outcome != Outcome::Success) return Send(answer, nullptr, ErrorOf(outcome));
      SimulatedService& service = *this;
      Send(answer, MakeShared<SimulatedAd>(service, unit), std::nullopt);
    });
  }
};

}  // namespace

std::unique_ptr<Ads> SimulateAds() { return std::make_unique<SimulatedAds>(); }

}  // namespace rivelane
