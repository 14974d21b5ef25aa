// The screen: a window, or a picture in memory that is drawn only when something captures it.
// Until it is opened, it is the latter. Main thread only.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/pictures/bitmap.h"

namespace rivelane {

class Renderer;

struct ScreenOptions {
  int width = 720;
  int height = 1280;
  bool headless = false;
};

class Screen {
 public:
  using Drawing = std::function<void(Renderer&)>;

  // Without a display it is headless all the same. A window too large for its display is made
  // smaller and keeps its shape. Throws OutOfRangeError for a size that a Bitmap cannot have.
  static void Open(const ScreenOptions& options);
  static void Close();
  static bool HasWindow();

  // In pixels, like all screen points, which count from the bottom left.
  static int Width();
  static int Height();
  static Vector2 Size() { return {Width(), Height()}; }
  static Rect Area() { return Rect(0, 0, Width(), Height()); }
  // What notches and system bars leave free. The setting "screen.safe_insets" simulates them.
  static Rect SafeArea();

  // Passes on what the player did since the last call to Input and Application.
  static void PollEvents();
  // Shows the drawing in the window. Headless or minimised, it draws nothing.
  static void Show(const Drawing& drawing);
  static Bitmap Capture(const Drawing& drawing);
};

}  // namespace rivelane
