// Captures part of the screen into a picture file in the phone's cache folder, ready for sharing.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace rivelane {

class JustShot : public Behaviour {
 public:
  // At the end of the frame, writes that rectangle of screen pixels, stretched to the target size,
  // as `imgFile` + ".png". While another capture is under way, it ends at once.
  static Routine Area(int x, int y, int width, int height, std::string imgFile, int targetWidth,
                      int targetHeight);

  static inline bool walk = false;  // A capture is under way.
};

}  // namespace rivelane
