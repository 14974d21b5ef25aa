// Popup's two routines on the template that they share.

#include "engine/drawing/desktop.h"
#include "engine/events/button.h"
#include "host/network/config.h"
#include "ui/localization/localize_text_component.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_parts.h"

namespace rivelane {
namespace {

// Finds the parts common to both popups as it is built. Members are initialized in declaration
// order, so parts has to stay first: the labels and the button are looked up through it. Once one
// lookup fails the popup is popped and parts.Object() is null, so a single check covers them all.
struct ErrorPopup {
  PopupParts parts{Popup::Push("Popups/Popup_NewError")};
  Ref<LocalizeTextComponent> title = Label("ContentSizeFitter/Titlebar/Text_Title");
  Ref<LocalizeTextComponent> message = Label("ContentSizeFitter/Text_Message");
  Ref<LocalizeTextComponent> caption = Label("ContentSizeFitter/Button_Close/Text");
  Ref<Button> button = parts.Find<Button>("ContentSizeFitter/Button_Close");

  Ref<LocalizeTextComponent> Label(std::string_view path) {
    return parts.Find<LocalizeTextComponent>(path);
  }
};

}  // namespace

Routine Popup::OpenErrorPopup(int titleKey, int messageKey, int buttonKey,
                              std::optional<std::string> message) {
  // Building this pushes the popup, so it is on screen before its texts are set below.
  const ErrorPopup shown;
  const Ref<GameObject> popup = shown.parts.Object();
  if (!popup) co_return;

  if (titleKey > 0) {
    shown.title->SetKey(titleKey);
  } else {
    shown.title->GetGameObject().SetActive(false);
  }
  // A message that is present wins even when it is empty. With neither a message nor a key above
  // 0, the template's own text stays.
  if (message) {
    shown.message->SetText(*message);
  } else if (messageKey > 0) {
    shown.message->SetKey(messageKey);
  }
  if (buttonKey > 0) shown.caption->SetKey(buttonKey);

  // Shared, since the popup stays if this routine is stopped.
  const auto waiting = std::make_shared<bool>(true);
  shown.button->onClick.AddListener([waiting] { *waiting = false; });
  while (*waiting && popup) co_yield kNextFrame;

  // The loop also ends when something else destroyed the popup, and popping null would log an
  // error.
  if (popup) Pop(popup);
  co_yield kNextFrame;
}

Routine Popup::OpenForceUpdatePopup(int messageKey, int buttonKey) {
  const ErrorPopup shown;
  const Ref<GameObject> popup = shown.parts.Object();
  if (!popup) co_return;

  popup->GetComponent<LuaPopup>()->RefuseCloseFromESC();
  shown.title->GetGameObject().SetActive(false);
  shown.message->SetKey(messageKey);
  shown.caption->SetKey(buttonKey);
  // A click leaves the popup open, so the button can be pressed again.
  shown.button->onClick.AddListener([] { OpenAddress(Config::MarketUrl.value_or("")); });
  for (;;) co_yield kNextFrame;
}

}  // namespace rivelane
