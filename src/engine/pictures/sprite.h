// A texture as an Image shows it: whole, or cut in nine so that its corners keep their shape.
#pragma once

#include <utility>

#include "base/shared.h"
#include "engine/assets/asset.h"
#include "engine/pictures/texture.h"

namespace rivelane {

// How far in from each edge a sprite is cut, in pixels of its texture.
struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

class Sprite : public Asset {
 public:
  Sprite() = default;
  explicit Sprite(Shared<Texture> texture) : texture(std::move(texture)) {
    name = this->texture->name;
  }

  // In canvas units, which are the texture's pixels.
  Vector2 Size() const { return texture ? texture->Size() : Vector2(0); }

  Shared<Texture> texture;
  SpriteBorder border;
};

}  // namespace rivelane
