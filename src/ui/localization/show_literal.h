// For a text that its template may or may not have given a LocalizeTextComponent.
#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "ui/localization/localize_text_component.h"

namespace rivelane {

// Through that component, if there is one, so that Arabic reads as it should.
inline void ShowLiteral(Ref<TextGraphic> text, const std::string& literal) {
  if (const auto localized = text->GetComponent<LocalizeTextComponent>()) {
    localized->SetText(literal);
  } else {
    text->SetText(literal);
  }
}

}  // namespace rivelane
