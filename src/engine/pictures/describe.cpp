#include "engine/describe.h"

#include "engine/pictures/sprite.h"
#include "engine/pictures/texture.h"
#include "reflect/registry.h"

namespace rivelane {

void DescribePictures(reflect::Registry& registry) {
  registry.Class<Texture, Asset>("Engine.Texture")
      .Constructor<int, int>()
      .Function("Decode", Texture::Decode)
      .Property("width", &Texture::Width)
      .Property("height", &Texture::Height)
      .Method("GetPixel", &Texture::GetPixel)
      .Method("GetPixelBilinear", &Texture::GetPixelBilinear)
      .Method("SetPixel", &Texture::SetPixel)
      .Method("EncodeToPNG", &Texture::EncodeToPNG)
      .Method("EncodeToJPG", &Texture::EncodeToJPG);

  registry.Class<SpriteBorder>("Engine.SpriteBorder")
      .Record()
      .Field("left", &SpriteBorder::left)
      .Field("bottom", &SpriteBorder::bottom)
      .Field("right", &SpriteBorder::right)
      .Field("top", &SpriteBorder::top);

  registry.Class<Sprite, Asset>("Engine.Sprite")
      .Record()
      .Constructor<Shared<Texture>>()
      .Field("texture", &Sprite::texture)
      .Field("border", &Sprite::border);
}

}  // namespace rivelane
