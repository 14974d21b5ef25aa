// A drag that ends near its start was meant as a tap. The event system has cancelled the click by
// then, so the scroll view makes up for it.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/events/pointer_event.h"

namespace rivelane {

// Unless `travel` is too long for a tap, submits the nearest button on or above the object that was
// pressed, and then the nearest toggle. `failed` is given the control's class name and its error.
void ClickThrough(
    const PointerEventData& event, float travel,
    const std::function<void(std::string_view control, const std::exception& error)>& failed);

}  // namespace rivelane
