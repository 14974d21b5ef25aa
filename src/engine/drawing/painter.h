// What a graphic draws with. It takes rectangles in the graphic's own space, and sees to where they
// land on the screen, to masks and to fading. Any numbers are safe: what makes no sense is not
// drawn.
#pragma once

#include "engine/core/math.h"
#include "engine/drawing/quad.h"

namespace rivelane {

class Renderer;
class Sprite;
class Texture;

class Painter {
 public:
  // `tint` multiplies every colour.
  Painter(Renderer& renderer, const Matrix& local_to_screen, Color tint);

  // Screen pixels to a unit of the graphic's space, along the axis that has more.
  float PixelsPerUnit() const;

  void Fill(const Rect& area, Color color);

  // Stretches the `source` part of the texture, given in texture coordinates, over `area`. Upright
  // edges land on whole pixels, so a piece drawn at its own size on the screen is copied exactly.
  void Draw(const Texture& texture, const Rect& area, const Rect& source, Color color);

  // The same, for a `source` that may run backwards, or past the texture's edges, where it repeats.
  void DrawRepeating(const Texture& texture, const Rect& area, const Rect& source, Color color);

  // The corners keep their size, as far as `area` has room, and the rest stretches.
  void DrawSliced(const Sprite& sprite, const Rect& area, Color color);

 private:
  Quad Place(const Rect& area, Color color) const;

  Renderer& renderer_;
  Vector2 origin_;
  Vector2 x_axis_;
  Vector2 y_axis_;
  Color tint_;
};

}  // namespace rivelane
