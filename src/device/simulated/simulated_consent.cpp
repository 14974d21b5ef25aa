#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "device/simulated/simulated_service.h"
#include "device/simulated/simulated_services.h"
#include "device/simulated/simulation.h"

namespace rivelane {
namespace {

class SimulatedConsent final : public Consent, SimulatedService {
 public:
  SimulatedConsent() : SimulatedService("consent") {}

  ConsentStatus Status() const override { return status_; }
  bool IsFormAvailable() const override {
    return status_ == ConsentStatus::Required || status_ == ConsentStatus::Obtained;
  }

  void Update(const ConsentRequest& request, Answer<FormError> answer) override {
    Later([this, request, answer] {
      const Outcome outcome = Next("update");
      if (outcome != Outcome::Success) return Send(answer, ErrorOf(outcome));
      status_ = StatusFor(request);
      Send(answer, std::nullopt);
    });
  }

  void LoadForm(Answer<Shared<ConsentForm>, FormError> answer) override {
    Later([this, answer] {
      const Outcome outcome = Next("load");
      if (outcome == Outcome::Fault) return Send(answer, nullptr, std::nullopt);
      if (outcome != Outcome::Success) return Send(answer, nullptr, ErrorOf(outcome));
      Send(answer, MakeShared<Form>(*this), std::nullopt);
    });
  }

  void Reset() override {
    std::filesystem::remove(AnswerFile());
    status_ = ConsentStatus::Unknown;
  }

 private:
  class Form final : public ConsentForm {
   public:
    explicit Form(SimulatedConsent& service) : service_(service) {}

    void Show(Answer<FormError> dismissed) override {
      service_.Later([&service = service_, was_used = std::exchange(used_, true), dismissed] {
        if (was_used) return Send(dismissed, ServiceError{"Used", "the form is used up"});
        Send(dismissed, service.AskThePlayer());
      });
    }

   private:
    SimulatedConsent& service_;
    bool used_ = false;
  };

  // It exists once the player has answered.
  static std::filesystem::path AnswerFile() { return Simulation::StorageFolder() / "consent"; }

  ConsentStatus StatusFor(const ConsentRequest& request) const {
    const bool in_eea = Setting("required") == true ||
                        std::ranges::count(request.test_devices_in_eea, Text("device_id")) > 0;
    if (!in_eea || request.under_age) return ConsentStatus::NotRequired;
    return ReadFile(AnswerFile()) ? ConsentStatus::Obtained : ConsentStatus::Required;
  }

  // To cancel is to dismiss the form without answering it.
  FormError AskThePlayer() {
    const Outcome outcome = Next("show");
    if (outcome != Outcome::Success && outcome != Outcome::Cancel) return ErrorOf(outcome);
    Simulation::Show("asks for consent");
    if (outcome == Outcome::Success) {
      ReplaceFile(AnswerFile(), "");
      status_ = ConsentStatus::Obtained;
    }
    return std::nullopt;
  }

  ConsentStatus status_ = ConsentStatus::Unknown;
};

}  // namespace

std::unique_ptr<Consent> SimulateConsent() { return std::make_unique<SimulatedConsent>(); }

}  // namespace rivelane
