// For describe.cpp files: lets scripts call a component's pointer step themselves.
#pragma once

#include <optional>

#include "engine/events/pointer_event.h"

namespace rivelane {

// A script that has no event to give may give nil.
template <class T>
auto WithOptionalEvent(void (T::*step)(const PointerEventData&)) {
  return [step](T& self, const std::optional<PointerEventData>& event) {
    (self.*step)(event.value_or(PointerEventData()));
  };
}

}  // namespace rivelane
