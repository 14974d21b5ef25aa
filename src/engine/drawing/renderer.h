// Turns quads into pixels. Everything on the screen comes through these four calls.
#pragma once

#include "engine/core/math.h"
#include "engine/drawing/quad.h"
#include "engine/pictures/bitmap.h"

namespace rivelane {

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Starts a picture: all black, nothing clipped.
  virtual void Begin() = 0;
  // Later quads show only inside `area`, in screen pixels.
  virtual void Clip(const Rect& area) = 0;
  // Blends the quad over what is there. It may be of any size, or not a number.
  virtual void Draw(const Quad& quad) = 0;
  // The picture so far, opaque.
  virtual Bitmap Read() = 0;
};

}  // namespace rivelane
