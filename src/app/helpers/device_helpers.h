// The helpers of "Ostrand.Lua" that look at the phone's folders.
#pragma once

#include <string>
#include <vector>

#include "device/runtime.h"

namespace rivelane {

// Nothing is put between the two.
bool IsDirectoryExists(const std::string& root, const std::string& folder);

// The names of the folders directly in `root`, in no set order; none if there is no `root`.
std::vector<std::string> GetDirectorys(const std::string& root);

// Without a context, that of the player class's current activity.
std::string GetAndroidExternalFilesDir(const Shared<PlatformObject>& player,
                                       Shared<PlatformObject> context);

}  // namespace rivelane
