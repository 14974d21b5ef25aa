/*
 * Keeps the named setters and the texture shift of a material. The setters check the name through
 * Expect before they assign, so a wrong one throws and leaves the material as it was.
 */
#include "engine/canvas/material.h"

#include <fmt/format.h>

#include "base/errors.h"

namespace rivelane {
namespace {

constexpr std::string_view kColor = "_Color";
constexpr std::string_view kMainTexture = "_MainTex";

void Expect(std::string_view property, std::string_view expected) {
  if (property == expected) return;
  throw KeyNotFoundError(
      fmt::format("a material's only such property is \"{}\", not \"{}\"", expected, property));
}

}  // namespace

bool Material::HasProperty(std::string_view property) const {
  return property == kColor || property == kMainTexture;
}

void Material::SetColor(std::string_view property, Color value) {
  Expect(property, kColor);
  color = value;
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
  Expect(property, kMainTexture);
  mainTextureOffset = offset;
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
  Expect(property, kMainTexture);
  mainTextureScale = scale;
}

// Scales first, then offsets, so the offset is not itself scaled. The whole texture, (0, 0) with
// size (1, 1), becomes (0.5, 0.5) with size (2, 2) for a scale of 2 and an offset of 0.5.
Rect Material::Shifted(const Rect& source) const {
  const Vector2 min = source.Min() * mainTextureScale + mainTextureOffset;
  const Vector2 size = source.Size() * mainTextureScale;
  return {min.x, min.y, size.x, size.y};
}

}  // namespace rivelane
