// Keeps what a camera shows clear of the screen's notches and system bars.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace rivelane {

class Camera;

class SafeScreenSize {
 public:
  // Works out safeArea anew, as the others also do first.
  static void Init();

  // Whether there is an inset at the left or at the bottom. One at the top alone does not count.
  static bool IsLikeiPhoneX();

  // Fits the camera into the safe area, with black behind it.
  static void SetSize(Camera& camera);
  // The camera, if any, of the active object of that name. Throws if there is no such object.
  static void SetSize(std::string_view mainCameraName);

  // A viewport: (0, 0, 1, 1) is the whole screen.
  static inline Rect safeArea;
};

}  // namespace rivelane
