#include <map>
#include <set>

#include <fmt/format.h>

#include "base/errors.h"
#include "device/simulated/simulated_service.h"
#include "device/simulated/simulated_services.h"
#include "device/simulated/simulation.h"

namespace rivelane {
namespace {

// They fire only while the program runs.
class SimulatedNotifications final : public Notifications {
 public:
  void Initialize() override {}

  void RegisterChannel(const NotificationChannel& channel) override {
    channels_.emplace(channel.id);
  }

  void Send(const Notification& notification) override {
    if (!channels_.contains(notification.channel_id)) {
      throw KeyNotFoundError("there is no channel " + notification.channel_id);
    }
    const auto& scheduled = scheduled_[notification.id] =
        std::make_shared<Notification>(notification);
    const TimeSpan wait = notification.fire_time - DateTime::Now();
    SimulatedService::After(wait.TotalSeconds(), [unless_cancelled = std::weak_ptr(scheduled)] {
      if (const auto due = unless_cancelled.lock()) {
        Simulation::Show(fmt::format(R"(notifies "{}": "{}")", due->title, due->body));
      }
    });
  }

  void Cancel(int id) override { scheduled_.erase(id); }
  void CancelAll() override { scheduled_.clear(); }

 private:
  std::set<std::string> channels_;
  std::map<int, std::shared_ptr<Notification>> scheduled_;
};

}  // namespace

std::unique_ptr<Notifications> SimulateNotifications() {
  return std::make_unique<SimulatedNotifications>();
}

}  // namespace rivelane
