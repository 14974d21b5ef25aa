/*
 * Registers the picture types with the reflection registry, each under a name in "Engine.". The
 * strings are separate from the C++ identifiers, so renaming a member here does not rename what
 * the registry exposes. Each Names call lists the parameters of the constructor, function or
 * method just before it, in order.
 */
#include "engine/describe.h"

#include "engine/pictures/sprite.h"
#include "engine/pictures/texture.h"
#include "reflect/registry.h"

namespace rivelane {

void DescribePictures(reflect::Registry& registry) {
  // Width and height are given a getter alone, so the constructor is where they are chosen.
  registry.Class<Texture, Asset>("Engine.Texture")
      .HoldsBytes<&Texture::MemorySize>()
      .Constructor<int, int>()
      .Names("width, height")
      .Function("Decode", Texture::Decode)
      .Names("file")
      .Property("width", &Texture::Width)
      .Property("height", &Texture::Height)
      .Method("GetPixel", &Texture::GetPixel)
      .Names("x, y")
      .Method("GetPixelBilinear", &Texture::GetPixelBilinear)
      .Names("u, v")
      .Method("SetPixel", &Texture::SetPixel)
      .Names("x, y, color")
      .Method("EncodeToPNG", &Texture::EncodeToPNG)
      .Method("EncodeToJPG", &Texture::EncodeToJPG)
      .Names("quality");

  registry.Class<SpriteBorder>("Engine.SpriteBorder")
      .Record()
      .Field("left", &SpriteBorder::left)
      .Field("bottom", &SpriteBorder::bottom)
      .Field("right", &SpriteBorder::right)
      .Field("top", &SpriteBorder::top);

  // The constructor takes just the texture; the border is reached as a field.
  registry.Class<Sprite, Asset>("Engine.Sprite")
      .Record()
      .Constructor<Shared<Texture>>()
      .Names("texture")
      .Field("texture", &Sprite::texture)
      .Field("border", &Sprite::border);
}

}  // namespace rivelane
