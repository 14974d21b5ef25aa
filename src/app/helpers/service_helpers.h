// The helpers of "Ostrand.Lua" that need the platform's services.
#pragma once

#include <functional>
#include <string>

#include "engine/routines/routine.h"

namespace rivelane {

// Forgets the stored login and the Facebook connection.
void ClearAuthData();

// Calls back with the short link, or with the empty text after a failure, which is logged. Fails at
// its first step if `long_link` is not an absolute address.
Routine GetShortLink(std::string long_link, std::function<void(std::string)> callback);

}  // namespace rivelane
