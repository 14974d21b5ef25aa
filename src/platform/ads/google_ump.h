// The consent flow. Each step goes on to the next by itself: update the information, load the form
// if there is one, show it if consent is required, and load a fresh one. After a failed show the
// fresh form waits until the scripts ask again. One form at a time is loaded or shown, so there is
// never more than one flow; a load or a show asked for meanwhile waits for the running step to end.
// Main thread only.
#pragma once

#include <functional>

#include "device/consent.h"

namespace rivelane::Bridge {

class GoogleUmp {
 public:
  using StepCallback = std::function<void(FormError)>;
  using LoadCallback = std::function<void(Shared<ConsentForm>, FormError)>;

  // For the answers of updating, loading and showing. Each hears its answer first, and may be nil.
  static void CallbackReg(StepCallback uciCallback, LoadCallback lcfCallback,
                          StepCallback scfCallback);

  static void ResetConsentInformation();
  static void UpdateConsentInformation();
  // Asked while a form is being loaded or shown (its callback included), either waits until that
  // ends. One request waits at most; a show outweighs a load, which the flow does on its way to it.
  static void LoadConsentForm();
  // Logs an error if no form has been loaded.
  static void ShowConsentForm();

  static inline Shared<ConsentForm> consentForm;

 private:
  // In the order in which one outweighs another.
  enum class Step { None, Load, Show };

  static void Defer(Step step);
  // What was asked for meanwhile, once the running step has ended and the flow stops there.
  static void CarryOutDeferred();
  static void Load();
  static void Show();
  static void OnUpdated(const FormError& error);
  static void OnLoaded(const Shared<ConsentForm>& form, const FormError& error);
  static void OnDismissed(const FormError& error);

  static inline StepCallback updated_;
  static inline LoadCallback loaded_;
  static inline StepCallback dismissed_;
  static inline bool busy_ = false;  // A form is being loaded or shown.
  static inline Step deferred_ = Step::None;
  static inline bool showsWhenLoaded_ = true;
};

}  // namespace rivelane::Bridge
