#include <map>
#include <set>
#include <utility>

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
    Cancel(notification.id);
    const TimeSpan wait = notification.fire_time - DateTime::Now();
    scheduled_[notification.id] = SimulatedService::After(
        wait.TotalSeconds(),
        [this, id = notification.id,
         shown = fmt::format(R"(notifies "{}": "{}")", notification.title, notification.body)] {
          scheduled_.erase(id);
          Simulation::Show(shown);
        });
  }

  void Cancel(int id) override {
    if (const auto timer = scheduled_.extract(id)) SimulatedService::Cancel(timer.mapped());
  }
  void CancelAll() override {
    for (const auto& [id, timer] : std::exchange(scheduled_, {})) SimulatedService::Cancel(timer);
  }

 private:
  std::set<std::string> channels_;
  // Only those that have yet to fire.
  std::map<int, SimulatedService::Timer> scheduled_;
};

}  // namespace

std::unique_ptr<Notifications> SimulateNotifications() {
  return std::make_unique<SimulatedNotifications>();
}

}  // namespace rivelane
