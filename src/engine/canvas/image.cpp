/*
 * Turns a sprite or texture into painter calls that fill the object's rectangle. Both graphics
 * share PaintTexture, which brings in the material; a sliced image goes straight to the painter
 * instead, without the material's texture, offset and scale.
 */
#include "engine/canvas/image.h"

#include <algorithm>
#include <utility>

#include "engine/drawing/painter.h"
#include "engine/scene/transform.h"

namespace rivelane {
namespace {

void PaintTexture(const Graphic& graphic, Painter& painter, const Texture* texture,
                  const Rect& area, Rect source) {
  if (const Material* material = graphic.material.get()) {
    source = material->Shifted(source);
    // The material's texture only stands in for a missing one, but its shift applies to either.
    if (!texture) texture = material->mainTexture.get();
  }
  if (texture) {
    painter.DrawRepeating(*texture, area, source, graphic.color);
  } else {
    painter.Fill(area, graphic.color);
  }
}

// With a rectangle of 200 by 100 and a shape of 50 by 50, room is (4, 2), so the size is 100 by
// 100. A pivot of (0.5, 0.5) then puts the corner at (-50, -50).
Rect FitInside(const Transform& transform, Vector2 shape) {
  const Vector2 room = transform.GetRect().Size() / shape;
  const Vector2 size = shape * std::min(room.x, room.y);
  const Vector2 min = -size * transform.GetPivot();
  return {min.x, min.y, size.x, size.y};
}

}  // namespace

void Image::SetSprite(Shared<Sprite> sprite) {
  // The sprite is copied in, not moved, because it is still needed for the comparison with the old
  // one.
  if (std::exchange(sprite_, sprite) != sprite) RequestLayout();
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  for (const int axis : {0, 1}) GetTransform().SetSize(axis, sprite_->Size()[axis]);
}

LayoutSize Image::GetLayoutSize(int axis) const {
  return {.preferred = sprite_ ? sprite_->Size()[axis] : 0};
}

void Image::Paint(Painter& painter) {
  const Texture* const texture = sprite_ ? sprite_->texture.get() : nullptr;
  Rect area = GetTransform().GetRect();
  if (texture && type == ImageType::Sliced) return painter.DrawSliced(*sprite_, area, color);
  if (texture && preserveAspect) area = FitInside(GetTransform(), texture->Size());
  PaintTexture(*this, painter, texture, area, kWholeTexture);
}

void RawImage::Paint(Painter& painter) {
  PaintTexture(*this, painter, texture.get(), GetTransform().GetRect(), uvRect);
}

}  // namespace rivelane
