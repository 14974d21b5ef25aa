#include "foundation/crash/screenshot.h"

#include <fmt/format.h>

#include "base/errors.h"
#include "base/files.h"
#include "base/strings.h"
#include "engine/canvas/scene_drawing.h"
#include "engine/pictures/texture.h"
#include "foundation/crash/crash_report_info.h"

namespace rivelane {
namespace {

constexpr int kJpegQuality = 50;

std::string PictureName(std::string user_id) {
  // The id comes from a script, and must not steer the path.
  std::erase_if(user_id, [](char c) { return !IsLetterOrDigit(c) && c != '-' && c != '_'; });
  const DateTime now = CrashReportInfo::ServerTime(DateTime::UtcNow());
  return fmt::format("{}__{}_{:04}{}", user_id, now.ToString("yyyy_MM_dd_HH_mm_ss"),
                     now.Millisecond(), kScreenshotExtension);
}

}  // namespace

std::string SaveScreenshot(const std::string& folder, std::string user_id) {
  Shared<Texture> picture = CaptureScreen();
  picture = picture->Resampled(picture->Width() / 2, picture->Height() / 2);
  const auto jpeg = picture->EncodeToJPG(kJpegQuality);
  if (jpeg.size() > kMaxScreenshotBytes) throw Error("the screenshot is too large to send");
  const std::string name = PictureName(std::move(user_id));
  OwnFolder(folder, true).Replace(name, AsText(jpeg));
  return folder + name;
}

}  // namespace rivelane
