/*
 * Shows the quit question in the top layer and waits until its object is destroyed. OK quits the
 * application, Cancel pops the popup, and Close does the same from outside through the shared
 * reference that Open sets.
 */
#include "ui/popups/quit_game_popup.h"

#include "engine/events/button.h"
#include "platform/platform_util.h"
#include "ui/localization/localize_text_component.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_parts.h"

namespace rivelane {
namespace {

constexpr int kQuestionKey = 360;

}  // namespace

Routine QuitGamePopup::Open() {
  PopupParts parts(Popup::PushToTop("Popups/Popup_Enteralert"));
  const auto question = parts.Find<LocalizeTextComponent>("Text_Message");
  const auto toggle = parts.Find<Transform>("Toggle_do_not_show");
  const auto ok = parts.Find<Button>("Button_Ok");
  const auto cancel = parts.Find<Button>("Button_Cancel");
  const Ref<GameObject> own = parts.Object();
  if (!own) co_return;

  popup = own;
  question->SetText(LocalizeManager::GetText(kQuestionKey));
  toggle->GetGameObject().SetActive(false);
  ok->onClick.AddListener(PlatformUtil::AppQuit);
  // Captures own and not the shared reference, which a later Open would replace.
  cancel->onClick.AddListener([own] { Popup::Pop(own); });
  co_yield Popup::Modal(own);
}

void QuitGamePopup::Close() {
  // The reference turns null once the object is destroyed, and popping null would log an error.
  if (popup) Popup::Pop(popup);
}

}  // namespace rivelane
