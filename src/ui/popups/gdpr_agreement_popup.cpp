/*
 * Pushes the agreement popup, wires its two links and its button, and then waits until the popup's
 * object is destroyed. Only the agree button records the answer, and it pops the popup itself,
 * which lets the waiting routine end.
 */
#include "ui/popups/gdpr_agreement_popup.h"

#include "engine/core/player_prefs.h"
#include "engine/drawing/desktop.h"
#include "engine/events/button.h"
#include "host/network/config.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_parts.h"

namespace rivelane {

Routine GDPRAgreementPopup::Open() {
  PopupParts parts(Popup::Push("Popups/Popup_GDPRAgreement"));
  const auto privacy = parts.Find<Button>("Button_Link1");
  const auto terms = parts.Find<Button>("Button_Link2");
  const auto agree = parts.Find<Button>("Button_Agree");
  const Ref<GameObject> popup = parts.Object();
  if (!popup) co_return;

  privacy->onClick.AddListener([] { OpenAddress(Config::PrivacyUrl.value_or("")); });
  terms->onClick.AddListener([] { OpenAddress(Config::TermsUrl.value_or("")); });
  // The listener keeps its own reference, since it runs after this call has yielded. The
  // preference is saved before the pop, so it is set by the time Open ends.
  agree->onClick.AddListener([popup] {
    PlayerPrefs::SetInt("GDPRPopup_Agree", 1);
    PlayerPrefs::Save();
    Popup::Pop(popup);
  });
  co_yield Popup::Modal(popup);
}

}  // namespace rivelane
