/*
 * Drives the consent form through a loop of updating, loading, showing and loading afresh, each
 * step started by the answer to the one before. OnMainThread brings the service's answers back to
 * the handlers here. busy_ marks a running load or show, and a request made meanwhile is kept in
 * deferred_ until the flow can serve it.
 */
#include "platform/ads/google_ump.h"

#include <algorithm>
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
  // Goes through the public entry, because the callback above may already have started a load;
  // this one is then deferred.
  if (Service().IsFormAvailable()) LoadConsentForm();
}

void GoogleUmp::LoadConsentForm() {
  if (busy_) return Defer(Step::Load);
  // An explicit request lifts the hold that a failed show has put on showing.
  showsWhenLoaded_ = true;
  Load();
}

void GoogleUmp::ShowConsentForm() {
  if (busy_) return Defer(Step::Show);
  if (!consentForm) return Debug::LogError("No consent form has been loaded.");
  showsWhenLoaded_ = true;
  Show();
}

void GoogleUmp::Defer(Step step) {
  Debug::Log("The consent form is being loaded or shown: the request waits until that ends.");
  // Step is ordered None, Load, Show, so a Show replaces a waiting Load, while a Load leaves a
  // waiting Show in place.
  deferred_ = std::max(deferred_, step);
}

void GoogleUmp::CarryOutDeferred() {
  // Cleared before it is carried out, so that one request runs once.
  switch (std::exchange(deferred_, Step::None)) {
    case Step::None: return;
    case Step::Load: return LoadConsentForm();
    case Step::Show: return ShowConsentForm();
  }
}

void GoogleUmp::Load() {
  busy_ = true;
  Debug::Log("Loading consent form.");
  Service().LoadForm(OnMainThread(&OnLoaded));
}

void GoogleUmp::Show() {
  busy_ = true;
  consentForm->Show(OnMainThread(&OnDismissed));
}

void GoogleUmp::OnLoaded(const Shared<ConsentForm>& form, const FormError& error) {
  // Called while busy_ is still set, so a load or show that the callback asks for is deferred
  // instead of starting a second flow.
  if (loaded_) loaded_(form, error);
  busy_ = false;
  if (!form) {
    Debug::LogError("Failed to load consent form with error: " +
                    (error ? error->message : "unknown error"));
    return CarryOutDeferred();
  }
  consentForm = form;
  Debug::Log("Consent form is loaded and is ready to show.");
  // A form that is not needed now, say because the status is Obtained, stays in consentForm for a
  // later ShowConsentForm.
  if (!showsWhenLoaded_ || Service().Status() != ConsentStatus::Required) return CarryOutDeferred();
  // The show that follows answers a waiting Show. A waiting Load is kept, and OnDismissed serves
  // it.
  if (deferred_ == Step::Show) deferred_ = Step::None;
  Show();
}

// A form that failed to show would most likely fail again at once, and so on without end. The
// fresh form serves a load asked for meanwhile; a show waits for it.
void GoogleUmp::OnDismissed(const FormError& error) {
  if (dismissed_) dismissed_(error);
  busy_ = false;
  if (error) {
    Debug::LogError("Failed to show consent form with error: " + error->message);
    showsWhenLoaded_ = false;
  }
  if (deferred_ == Step::Load) {
    deferred_ = Step::None;
    // Undoes the hold set just above after a failed show, since the scripts have asked for a load
    // and may have its form shown.
    showsWhenLoaded_ = true;
  }
  Load();
}

}  // namespace rivelane::Bridge
