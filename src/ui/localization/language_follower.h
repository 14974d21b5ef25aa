// The base of the components that change with the language.
#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/messenger.h"
#include "ui/localization/localize_manager.h"

namespace rivelane {

class LanguageFollower : public Behaviour {
 protected:
  // Applies the language now, and after every change for as long as this component exists.
  void FollowLanguage() {
    ApplyLanguage();
    Messenger::Global().Receive<LocalizeManager::ChangedLanguageEvent>(
        *this, [this](const auto&) { ApplyLanguage(); });
  }

 private:
  virtual void ApplyLanguage() = 0;
};

}  // namespace rivelane
