/*
 * Reads and writes the clipboard and opens addresses through SDL. Without a window, a string in
 * memory takes the clipboard's place and addresses are only logged. A clipboard failure throws,
 * while a failure to open an address goes to the log.
 */
#include "engine/drawing/desktop.h"

#include <fmt/format.h>

#include "base/immortal.h"
#include "engine/core/log.h"
#include "engine/drawing/screen.h"
#include "engine/pictures/sdl_handle.h"

namespace rivelane {
namespace {

struct HeadlessClipboard {
  std::string text;
};

// "https:", "market:", "mailto:". Anything else would reach the system's opener as a file to run
// or as one of its options.
bool HasScheme(const std::string& address) {
  // Finds the first character that cannot be part of a scheme, which must be a colon. "mailto:a"
  // stops at the colon at index 6 and passes, "/usr/bin" stops at its first slash and fails, and
  // "-a:b" reaches a colon but does not begin with a letter.
  const auto colon = address.find_first_not_of(
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.");
  return colon != std::string::npos && address[colon] == ':' && SDL_isalpha(address[0]) != 0;
}

}  // namespace

std::string ClipboardText() {
  if (!Screen::HasWindow()) return Immortal<HeadlessClipboard>().text;
  // The text is copied into the returned string before the temporary handle from Own goes away at
  // the end of the statement.
  return Own(SDL_GetClipboardText(), "cannot read the clipboard").get();
}

void SetClipboardText(const std::string& text) {
  if (!Screen::HasWindow()) {
    Immortal<HeadlessClipboard>().text = text;
  } else if (SDL_SetClipboardText(text.c_str()) != 0) {
    ThrowSdlError("cannot write the clipboard");
  }
}

void OpenAddress(const std::string& address) {
  // Tested before the window, so a headless run reports a malformed address just as a windowed one
  // does.
  if (!HasScheme(address)) {
    Log::Error(fmt::format("Cannot open \"{}\": it is not an address.", address));
  } else if (!Screen::HasWindow()) {
    Log::Info(fmt::format("Headless, so not opening {}", address));
  } else if (SDL_OpenURL(address.c_str()) != 0) {
    Log::Error(fmt::format("Cannot open {}: {}", address, SDL_GetError()));
  }
}

}  // namespace rivelane
