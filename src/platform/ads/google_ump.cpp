#include "platform/ads/google_ump.h"

#include <utility>

#include <fmt/format.h>

#include "device/phone.h"
#include "foundation/debug.h"
#include "platform/on_main_thread.h"

namespace rivelane::Bridge {
namespace {

constexpr const char* kTestDevice = "TEST-DEVICE-HASHED-ID";

Consent& Service() { return *Phone::Get().consent; }

}  // namespace

void GoogleUmp::CallbackReg(StepCallback uciCallback, LoadCallback lcfCallback,
                            StepCallback scfCallback) {
  updated_ = std::move(uciCallback);
  loaded_ = std::move(lcfCallback);
  dismissed_ = std::move(scfCallback);
}

void GoogleUmp::ResetConsentInformation() {
  Service().Reset();
  Debug::Log("Consent information has been reset.");
}

void GoogleUmp::UpdateConsentInformation() {
  Debug::Log("Updating consent information.");
  Service().Update({.under_age = false, .test_devices_in_eea = {kTestDevice}},
                   OnMainThread(&OnUpdated));
}

void GoogleUmp::OnUpdated(const FormError& error) {
  if (updated_) updated_(error);
  if (error) {
    return Debug::LogError("Failed to update consent information with error: " + error->message);
  }
  Debug::Log(fmt::format("Consent information updated to {}. You may load the consent form.",
                         reflect::NameOf(Service().Status())));
  if (Service().IsFormAvailable()) LoadConsentForm();
}

void GoogleUmp::LoadConsentForm() {
  if (IsBusy()) return;
  showsWhenLoaded_ = true;
  Load();
}

void GoogleUmp::ShowConsentForm() {
  if (!consentForm) return Debug::LogError("No consent form has been loaded.");
  if (IsBusy()) return;
  showsWhenLoaded_ = true;
  Show();
}

bool GoogleUmp::IsBusy() {
  if (busy_) Debug::Log("The consent form is being loaded or shown already.");
  return busy_;
}

void GoogleUmp::Load() {
  if (std::exchange(busy_, true)) return;
  Debug::Log("Loading consent form.");
  Service().LoadForm(OnMainThread(&OnLoaded));
}

void GoogleUmp::Show() {
  if (std::exchange(busy_, true)) return;
  consentForm->Show(OnMainThread(&OnDismissed));
}

void GoogleUmp::OnLoaded(const Shared<ConsentForm>& form, const FormError& error) {
  busy_ = false;
  if (loaded_) loaded_(form, error);
  if (!form) {
    return Debug::LogError("Failed to load consent form with error: " +
                           (error ? error->message : "unknown error"));
  }
  consentForm = form;
  Debug::Log("Consent form is loaded and is ready to show.");
  if (showsWhenLoaded_ && Service().Status() == ConsentStatus::Required) Show();
}

// A form that failed to show would most likely fail again at once, and so on without end.
void GoogleUmp::OnDismissed(const FormError& error) {
  busy_ = false;
  if (dismissed_) dismissed_(error);
  if (error) {
    Debug::LogError("Failed to show consent form with error: " + error->message);
    showsWhenLoaded_ = false;
  }
  Load();
}

}  // namespace rivelane::Bridge
