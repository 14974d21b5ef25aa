/*
 * UVSetter writes its fields to the material every frame and Rotate keeps a running angle of its
 * own, while the other two look below their object once, at creation, so what is added there later
 * is left alone.
 */
#include "ui/behaviours/appearance.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"

namespace rivelane {

void UVSetter::OnCreate() {
  const Ref<Image> image = GetComponent<Image>();
  // Without the texture image_ stays null, which turns OnUpdate into a plain return.
  if (image && image->material && image->material->HasProperty(textureName)) image_ = image;
}

void UVSetter::OnUpdate() {
  if (!image_ || !image_->material) return;
  image_->material->SetTextureOffset(textureName, offset);
  image_->material->SetTextureScale(textureName, tiling);
}

void MeshRendererSortingLayer::OnCreate() {
  const auto renderers = GetGameObject().GetComponentsInChildren<MeshRenderer>(Inactive::Include);
  for (const Ref<MeshRenderer>& renderer : renderers) renderer->sortingLayerName = sortingLayer;
}

void Rotate::OnStart() { angles_ = GetTransform().GetEulerAngles(); }

void Rotate::OnUpdate() {
  constexpr float kDegreesPerSecond = 100;
  // Wrapping keeps the angle small, so small steps are not lost to rounding: 359 plus 2 gives 1.
  angles_.y = std::fmod(angles_.y + Time::DeltaTime() * kDegreesPerSecond, 360.0F);
  GetTransform().SetEulerAngles(angles_);
}

void ChangeColorAllChildren::OnCreate() {
  images_ = GetGameObject().GetComponentsInChildren<Image>(Inactive::Include);
}

void ChangeColorAllChildren::SetColor(rivelane::Color color) {
  for (const Ref<Image>& image : images_) {
    if (image) image->color = color;
  }
}

}  // namespace rivelane
