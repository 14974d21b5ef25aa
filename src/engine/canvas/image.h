// The two graphics that show a picture. Without one, each is a rectangle of its colour.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/drawing/quad.h"
#include "engine/pictures/sprite.h"

namespace rivelane {

enum class ImageType { Simple, Sliced };

class Image : public Graphic {
 public:
  const Shared<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(Shared<Sprite> sprite);

  // Gives the rectangle the sprite's size.
  void SetNativeSize();

  LayoutSize GetLayoutSize(int axis) const override;
  void Paint(Painter& painter) override;

  ImageType type = ImageType::Simple;
  // A simple image is as large as fits without stretching, and lies where the pivot says.
  bool preserveAspect = false;

 private:
  Shared<Sprite> sprite_;
};

class RawImage : public Graphic {
 public:
  void Paint(Painter& painter) override;

  Shared<Texture> texture;
  Rect uvRect = kWholeTexture;  // Past its edges, the texture repeats.
};

}  // namespace rivelane
