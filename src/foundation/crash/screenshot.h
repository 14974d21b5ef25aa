// The picture that goes with a crash record: the screen at half its size, as a small JPEG.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rivelane {

// No picture larger is written, and none larger is read back for the logger, whatever the store
// names: its Base64 form goes into one post.
constexpr std::size_t kMaxScreenshotBytes = 4 << 20;
constexpr std::string_view kScreenshotExtension = ".jpg";

// Writes it into `folder`, which ends in "/", under a name made of the user id and the time, and
// gives its path. Call it at the end of a frame. Throws on failure.
std::string SaveScreenshot(const std::string& folder, std::string user_id);

}  // namespace rivelane
