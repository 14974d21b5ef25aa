/*
 * Keeps a list of the enabled cameras and works out which part of the screen each one covers.
 * OnEnable and OnDisable maintain the list, All sorts a copy of it, and Main takes the last of
 * that.
 */
#include "engine/canvas/camera.h"

#include <algorithm>
#include <cmath>

#include "base/immortal.h"
#include "engine/canvas/screen_space.h"
#include "engine/drawing/quad.h"
#include "engine/drawing/screen.h"

namespace rivelane {
namespace {

struct EnabledCameras : std::vector<Ref<Camera>> {};

}  // namespace

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> cameras = Immortal<EnabledCameras>();
  // NaN counts as 0, since it would break the ordering that a sort relies on. Cameras of equal
  // depth stay in the order they were enabled, so the latest is in front.
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) {
    return std::isnan(camera->depth) ? 0 : camera->depth;
  });
  return cameras;
}

Ref<Camera> Camera::Main() {
  const auto cameras = All();
  return cameras.empty() ? nullptr : cameras.back();
}

Rect Camera::MainViewport() {
  const Ref<Camera> main = Main();
  return main ? main->PixelRect() : Screen::Area();
}

Rect Camera::PixelRect() const {
  const Vector2 min = glm::round(rect.Min() * Screen::Size());
  // Both edges are rounded, not the width, so that neighbours meet. On 100 pixels, 0.333 to 0.666
  // covers 33 to 67, and a camera starting at 0.666 begins at 67.
  const Vector2 size = glm::round(rect.Max() * Screen::Size()) - min;
  if (!std::isfinite(size.x + size.y)) return {};
  return Intersection(Screen::Area(), {min.x, min.y, size.x, size.y});
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
  const Rect pixels = PixelRect();
  return {ScreenToWorld(pixels.Min() + pixels.Size() * Vector2(point)), point.z};
}

bool Camera::Sees(int layer) const {
  constexpr int kLayers = 32;
  // The range is checked first, because shifting by a negative number or by 32 is undefined. A
  // mask of 5 shows layers 0 and 2.
  return layer >= 0 && layer < kLayers && (cullingMask >> layer & 1) != 0;
}

void Camera::OnEnable() { Immortal<EnabledCameras>().emplace_back(this); }

void Camera::OnDisable() { std::erase(Immortal<EnabledCameras>(), Ref<Camera>(this)); }

}  // namespace rivelane
