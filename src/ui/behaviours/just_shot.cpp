/*
 * Lets one capture run at a time, waits until the frame is drawn, and hands the resampled picture
 * to the phone as PNG bytes.
 */
#include "ui/behaviours/just_shot.h"

#include "base/scope_exit.h"
#include "device/phone.h"
#include "engine/canvas/scene_drawing.h"

namespace rivelane {

Routine JustShot::Area(int x, int y, int width, int height, std::string imgFile, int targetWidth,
                       int targetHeight) {
  if (walk) co_return;
  walk = true;
  // Set up after the check above, so a refused call does not clear the flag of the capture under
  // way.
  const ScopeExit done([] { walk = false; });
  co_yield WaitForEndOfFrame();

  const Shared<Texture> area = CaptureScreen(x, y, width, height);
  const Bytes png = area->Resampled(targetWidth, targetHeight)->EncodeToPNG();
  Phone::Get().runtime->CurrentActivity()->Call("WriteFileInCachePath", imgFile + ".png", png);
}

}  // namespace rivelane
