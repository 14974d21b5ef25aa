#include "engine/canvas/canvas.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/canvas/camera.h"
#include "engine/canvas/screen_space.h"
#include "engine/scene/game_object.h"

namespace rivelane {
namespace {

constexpr std::string_view kSortingLayers[] = {"Default", "MainCanvas", "MainTopCanvas"};

constexpr float kMinScale = 0.01F;
constexpr float kMaxScale = 100;

float WantedScale(const CanvasScaler& scaler, Vector2 viewport) {
  if (scaler.uiScaleMode != CanvasScaleMode::ScaleWithScreenSize) return scaler.scaleFactor;
  const Vector2 ratio = viewport / scaler.referenceResolution;
  if (scaler.screenMatchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
  if (scaler.screenMatchMode == ScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);
  // Halfway between twice as wide and half as high is no scaling at all.
  const float match = std::clamp(scaler.matchWidthOrHeight, 0.0F, 1.0F);
  return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

}  // namespace

Sorted::Key Sorted::SortingKey() const {
  const auto* const layer = std::ranges::find(kSortingLayers, sortingLayerName);
  return {layer == std::end(kSortingLayers) ? 0 : layer - kSortingLayers, sortingOrder};
}

bool Canvas::IsRoot() const {
  const Ref<Transform> parent = GetTransform().GetParent();
  return !parent || !parent->GetGameObject().GetComponentInParent<Canvas>();
}

void Canvas::FitToScreen() {
  if (!IsRoot()) return;
  const Rect viewport = Camera::MainViewport();
  const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
  const float scale = scaler && scaler->IsEnabled() ? scaler->ScaleFor(viewport.Size()) : 1;

  // Only a change is written, since moving a transform forgets the place of all below it.
  Transform& transform = GetTransform();
  for (const int axis : {0, 1}) transform.SetSize(axis, viewport.Size()[axis] / scale);
  if (transform.GetLocalScale() != Vector3(scale)) transform.SetLocalScale(Vector3(scale));
  const Vector3 pivot(ScreenToWorld(viewport.Min() + viewport.Size() * transform.GetPivot()), 0);
  if (transform.GetPosition() != pivot) transform.SetPosition(pivot);
}

float CanvasScaler::ScaleFor(Vector2 viewport) const {
  const float scale = WantedScale(*this, viewport);
  return std::isnan(scale) ? 1 : std::clamp(scale, kMinScale, kMaxScale);
}

// So that a scene's canvases have their size before anything in it starts.
void CanvasScaler::OnEnable() {
  if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

}  // namespace rivelane
