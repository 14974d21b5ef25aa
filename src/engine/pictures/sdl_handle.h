// Owning pointers to what SDL makes, and its failures as exceptions. For source files only.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "base/errors.h"

namespace rivelane {

struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

// Throws `failure`, followed by SDL's reason.
template <class Kind = Error>
[[noreturn]] void ThrowSdlError(const char* failure) {
  throw Kind(std::string(failure) + ": " + SDL_GetError());
}

// Takes what SDL has just made, or throws if it made nothing.
template <class Kind = Error, class T>
SdlHandle<T> Own(T* made, const char* failure) {
  if (!made) ThrowSdlError<Kind>(failure);
  return SdlHandle<T>(made);
}

}  // namespace rivelane
