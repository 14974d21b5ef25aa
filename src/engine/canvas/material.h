// A look that graphics share: a tint, and how their texture is shifted and repeated. There are no
// shaders, so every material has the same two properties, "_Color" and "_MainTex".
#pragma once

#include <string_view>

#include "base/shared.h"
#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/pictures/texture.h"

namespace rivelane {

class Material : public Asset {
 public:
  bool HasProperty(std::string_view property) const;

  // Each throws KeyNotFoundError unless the property is of its kind.
  void SetColor(std::string_view property, Color value);
  void SetTextureOffset(std::string_view property, Vector2 offset);
  void SetTextureScale(std::string_view property, Vector2 scale);

  // The texture coordinates that are shown in place of `source`.
  Rect Shifted(const Rect& source) const;

  Color color = kWhite;
  Shared<Texture> mainTexture;  // For an image that has none of its own.
  Vector2 mainTextureOffset{0};
  Vector2 mainTextureScale{1};
};

}  // namespace rivelane
