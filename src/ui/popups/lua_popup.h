// What the popup stack knows of a popup, and where the scripts hang their callbacks on it.
#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "reflect/value.h"

namespace rivelane {

class LuaPopup final : public Behaviour {
 public:
  // Whether the back key may close it. The stack asks this only of a DontDestroy popup.
  bool TryCloseFromESC() const { return !TryCloseESCCallback || TryCloseESCCallback(); }
  void RefuseCloseFromESC() {
    TryCloseESCCallback = [] { return false; };
  }

  // Only the scripts call this.
  void Open() const {
    if (OpenCallback) OpenCallback();
  }
  // The stack calls this each time it takes the popup off.
  void Close() const {
    if (CloseCallback) CloseCallback();
  }

  Shared<reflect::Table> Data;  // The scripts' own.
  std::function<bool()> TryCloseESCCallback;
  std::function<void()> OpenCallback;
  std::function<void()> CloseCallback;
  // Closing hides it, so that it can be pushed again.
  bool DontDestroy = false;
};

}  // namespace rivelane
