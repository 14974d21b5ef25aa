// Finds the children that the host's code needs in a popup that it has just pushed:
//
//   PopupParts parts(Popup::Push("Popups/Notice"));
//   const auto close = parts.Find<Button>("Button_Close");
//   if (!parts.Object()) co_return;
#pragma once

#include <string_view>

#include "engine/scene/game_object.h"
#include "foundation/scene/go_helper.h"

namespace rivelane {

class PopupParts {
 public:
  explicit PopupParts(Ref<GameObject> popup) : popup_(popup) {}

  // One that is missing is logged, and the popup is popped, since the player might have no way out.
  template <class T>
  Ref<T> Find(std::string_view path) {
    const Ref<T> part = popup_ ? GOHelper::Get<T>(popup_, path, /*showError=*/false) : nullptr;
    if (popup_ && !part) GiveUp(path);
    return part;
  }

  // Null if the template or any part was missing.
  Ref<GameObject> Object() const { return popup_; }

 private:
  void GiveUp(std::string_view path);

  Ref<GameObject> popup_;
};

}  // namespace rivelane
