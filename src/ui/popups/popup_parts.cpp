/*
 * Logs a missing part and pops the popup that lacks it.
 */
#include "ui/popups/popup_parts.h"

#include <utility>

#include "foundation/debug.h"
#include "ui/popups/popup.h"

namespace rivelane {

void PopupParts::GiveUp(std::string_view path) {
  Debug::LogError(Format("{0} lacks its part \"{1}\"", popup_->name, path));
  // Cleared before the pop, so later Finds return null without logging again.
  Popup::Pop(std::exchange(popup_, nullptr));
}

}  // namespace rivelane
