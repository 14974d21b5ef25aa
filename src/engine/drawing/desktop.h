// What the system offers besides the screen. Main thread only.
#pragma once

#include <string>

namespace rivelane {

// Headless, the clipboard is the process's own.
std::string ClipboardText();
void SetClipboardText(const std::string& text);

// Hands an address to the browser, or to whichever program takes its scheme. Headless, it only
// logs the address. A failure is logged too.
void OpenAddress(const std::string& address);

}  // namespace rivelane
