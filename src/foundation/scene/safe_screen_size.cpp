/*
 * Turns the safe area of the screen into a viewport in shares of the screen and applies it to a
 * camera. Init writes the result to the static safeArea, and the other methods run it first, so
 * they work from the screen as it is at that moment. When the viewport is narrower than the
 * screen, SetSize also hangs a black camera under the given one and finds it again by name on
 * later calls.
 */
#include "foundation/scene/safe_screen_size.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/errors.h"
#include "engine/canvas/camera.h"
#include "engine/drawing/screen.h"
#include "engine/scene/scene.h"

namespace rivelane {
namespace {

constexpr char kBackdropName[] = "screen_camera";
constexpr float kBackdropDepth = -10;

bool AreAlike(float a, float b) {
  // The tolerance grows with the larger ratio, since divided floats are seldom exactly equal.
  constexpr float kTolerance = 1e-6F;
  return std::abs(a - b) <= kTolerance * std::max(a, b);
}

void AddBackdrop(Transform& parent) {
  GameObject& object = GameObject::Create(kBackdropName);
  const Ref<Camera> backdrop = object.AddComponent<Camera>();
  backdrop->depth = kBackdropDepth;
  // With no layer in its mask this camera draws no objects and only clears to black.
  backdrop->cullingMask = 0;
  backdrop->clearFlags = CameraClearFlags::SolidColor;
  backdrop->backgroundColor = kBlack;
  object.GetTransform().SetParent(parent);
}

}  // namespace

void SafeScreenSize::Init() {
  const Rect safe = Screen::SafeArea();
  const Vector2 screen = Screen::Size();
  const bool is_empty = safe.width <= 0 || safe.height <= 0;
  // The emptiness test must come first, because the safe height is a divisor here.
  if (is_empty || AreAlike(screen.x / screen.y, safe.width / safe.height)) {
    safeArea = {0, 0, 1, 1};
    return;
  }
  // All four are shares of the screen, so that the viewport ends where the safe area does.
  safeArea = {safe.x / screen.x, safe.y / screen.y, safe.width / screen.x, safe.height / screen.y};
}

bool SafeScreenSize::IsLikeiPhoneX() {
  Init();
  // On a 2000 by 1000 screen with 100 pixels lost at the left, the minimum is (0.05, 0), so this
  // is true.
  return safeArea.Min() != Vector2(0);
}

void SafeScreenSize::SetSize(Camera& camera) {
  Init();
  if (safeArea.Size() == Vector2(1)) return;
  camera.rect = safeArea;
  if (!camera.GetTransform().Find(kBackdropName)) AddBackdrop(camera.GetTransform());
}

void SafeScreenSize::SetSize(std::string_view mainCameraName) {
  const Ref<GameObject> object = Scene::Find(mainCameraName);
  if (!object) throw NullReferenceError(fmt::format("there is no object \"{}\"", mainCameraName));
  if (const Ref<Camera> camera = object->GetComponent<Camera>()) SetSize(*camera);
}

}  // namespace rivelane
