// The picture that goes with a crash record: the screen at half its size, as a small JPEG.
#pragma once

#include <string>

namespace rivelane {

// Writes it into `folder`, which ends in "/", under a name made of the user id and the time, and
// gives its path. Call it at the end of a frame. Throws on failure.
std::string SaveScreenshot(const std::string& folder, std::string user_id);

}  // namespace rivelane
