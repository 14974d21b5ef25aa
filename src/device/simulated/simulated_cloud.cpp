#include <random>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "device/simulated/simulated_service.h"
#include "device/simulated/simulated_services.h"

namespace rivelane {
namespace {

// Texts that come from outside, each at the time that the settings give it.
class Arrivals {
 public:
  // The times count from the first call.
  void Listen(const Json& timetable, Answer<std::string> listener) {
    listener_ = std::move(listener);
    if (!std::exchange(started_, true)) {
      for (const Json& entry : timetable) {
        SimulatedService::After(NumberOf(Member(entry, "after")),
                                [this, text = TextOf(Member(entry, "text"))] { Arrive(text); });
      }
    }
    for (const std::string& text : std::exchange(unheard_, {})) Arrive(text);
  }

 private:
  void Arrive(const std::string& text) {
    if (listener_) return SimulatedService::Send(listener_, text);
    unheard_.push_back(text);
  }

  Answer<std::string> listener_;
  std::vector<std::string> unheard_;
  bool started_ = false;
};

class SimulatedCloud final : public Cloud, SimulatedService {
 public:
  SimulatedCloud() : SimulatedService("cloud") {}

  void CheckDependencies(Answer<DependencyStatus> answer) override {
    Later([this, answer] {
      switch (Next("check")) {
        case Outcome::Success: return Send(answer, DependencyStatus::Available);
        case Outcome::Failure: return Send(answer, DependencyStatus::UpdateRequired);
        default: return Send(answer, DependencyStatus::Unavailable);
      }
    });
  }
  void Start() override {}

  void SetTokenListener(Answer<std::string> listener) override {
    tokens_.Listen(Setting("tokens"), std::move(listener));
  }
  void SetLinkListener(Answer<std::string> listener) override {
    links_.Listen(Setting("links"), std::move(listener));
  }

  // Nothing remembers where the short link leads.
  void Shorten(const std::string& /*url*/, Answer<TaskResult<ShortLink>> answer) override {
    Later([this, answer] {
      const std::string base = Text("short_link_base");
      const Outcome outcome = base.empty() ? Outcome::Unavailable : Next("shorten");
      if (outcome != Outcome::Success) return Send(answer, ResultOf<ShortLink>(outcome));

      std::random_device random;
      ShortLink link{fmt::format("{}{:08x}{:08x}", base, random(), random()), {}};
      for (const Json& warning : Setting("warnings")) link.warnings.push_back(TextOf(warning));
      Send(answer, TaskResult<ShortLink>{.value = link});
    });
  }

 private:
  Arrivals tokens_;
  Arrivals links_;
};

}  // namespace

std::unique_ptr<Cloud> SimulateCloud() { return std::make_unique<SimulatedCloud>(); }

}  // namespace rivelane
