// The helper of "Ostrand.Lua" that ties the lobby's bar of five tabs to its pages.
#pragma once

#include "engine/events/page_snapper.h"
#include "engine/routines/routine.h"

namespace rivelane {

// Moves the bar's child "Highlight" along with the view's child "Content". It never ends by itself.
Routine NavigationBar_UpdateCursor(Ref<PageSnapper> view, Ref<Transform> bar);

}  // namespace rivelane
