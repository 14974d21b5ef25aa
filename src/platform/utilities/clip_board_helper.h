// The system's clipboard, for the scripts.
#pragma once

#include <optional>
#include <string>

#include "engine/drawing/desktop.h"

namespace rivelane {

class ClipBoardHelper {
 public:
  static void SetClipBoard(const std::optional<std::string>& text) {
    SetClipboardText(text.value_or(""));
  }
  static std::string GetClipBoard() { return ClipboardText(); }
};

}  // namespace rivelane
