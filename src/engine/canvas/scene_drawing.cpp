/*
 * Walks the active objects from the roots down, collecting graphics with the sorting, clip and
 * alpha that they inherit, and sorts them from back to front. DrawScene paints that list in order,
 * after the camera backgrounds; Raycast searches it from the other end. The list holds bare
 * pointers into the scene and is made anew for each use. Captures run DrawScene through
 * Screen::Capture.
 */
#include "engine/canvas/scene_drawing.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "base/errors.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/screen_space.h"
#include "engine/core/log.h"
#include "engine/drawing/painter.h"
#include "engine/drawing/renderer.h"
#include "engine/drawing/screen.h"
#include "engine/scene/scene.h"

namespace rivelane {
namespace {

// What an object takes over from those above it.
struct Setting {
  std::optional<Sorted::Key> sorting;  // None outside every canvas.
  Rect clip;
  float alpha = 1;
  bool blocks_raycasts = true;
};

struct Placed {
  Graphic* graphic;
  Setting setting;
};

template <class T>
T* Enabled(const GameObject& object) {
  T* const component = object.PeekComponent<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

class DrawingOrder {
 public:
  // From the back to the front. Good until the scene changes.
  static std::vector<Placed> Now() {
    DrawingOrder order;
    for (const Transform* root : Scene::PeekRoots()) order.Visit(*root, {.clip = order.viewport_});
    // Stability keeps graphics with equal keys in tree order. The key can be dereferenced because
    // Add places nothing without one.
    std::ranges::stable_sort(order.placed_, {},
                             [](const Placed& one) { return *one.setting.sorting; });
    // A member of a local object is not moved implicitly, so without std::move the list would be
    // copied.
    return std::move(order.placed_);
  }

 private:
  // The setting is taken by value, so what one branch changes does not reach its siblings.
  void Visit(const Transform& transform, Setting setting) {
    const GameObject& object = transform.GetGameObject();
    if (!object.IsActiveInHierarchy()) return;

    if (const Canvas* canvas = object.PeekComponent<Canvas>()) {
      // A disabled canvas hides everything below it, including nested canvases that override
      // sorting and objects with a mesh renderer.
      if (!canvas->IsEnabled()) return;
      if (!setting.sorting || canvas->overrideSorting) {
        setting.sorting = canvas->SortingKey();
        // A canvas with its own sorting also drops the masks above it, but keeps the inherited
        // alpha and blocking.
        setting.clip = viewport_;
      }
    }
    if (const CanvasGroup* group = Enabled<CanvasGroup>(object)) {
      const bool alone = group->ignoreParentGroups;
      // A group at 0.5 below one at 0.5 gives 0.25, or 0.5 if it ignores its parents.
      setting.alpha = std::clamp(group->alpha, 0.0F, 1.0F) * (alone ? 1 : setting.alpha);
      setting.blocks_raycasts = group->blocksRaycasts && (alone || setting.blocks_raycasts);
    }
    if (Enabled<RectMask>(object))
      setting.clip = Intersection(setting.clip, ScreenBounds(transform));

    if (Graphic* graphic = Enabled<Graphic>(object)) Add(*graphic, setting);
    for (const Transform* child : transform.PeekChildren()) Visit(*child, setting);
  }

  void Add(Graphic& graphic, Setting setting) {
    const GameObject& object = graphic.GetGameObject();
    // The mesh renderer's key replaces the canvas's for this graphic alone, not for its children.
    // A disabled one hides the graphic even below an enabled canvas.
    if (const MeshRenderer* mesh = object.PeekComponent<MeshRenderer>()) {
      if (!mesh->IsEnabled()) return;
      setting.sorting = mesh->SortingKey();
    }
    // Without a main camera, no layer is left out.
    if (setting.sorting && (!camera_ || camera_->Sees(object.layer))) {
      placed_.push_back({&graphic, setting});
    }
  }

  const Ref<Camera> camera_ = Camera::Main();
  const Rect viewport_ = Camera::MainViewport();
  std::vector<Placed> placed_;
};

void DrawBackgrounds(Renderer& renderer) {
  Painter painter(renderer, Matrix(1), kWhite);
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->clearFlags != CameraClearFlags::SolidColor) continue;
    Color background = camera->backgroundColor;
    // The background is always filled opaque, whatever alpha the camera's colour has.
    background.a = 1;
    painter.Fill(camera->PixelRect(), background);
  }
}

}  // namespace

void DrawScene(Renderer& renderer) {
  DrawBackgrounds(renderer);
  for (const Placed& placed : DrawingOrder::Now()) {
    Graphic& graphic = *placed.graphic;
    Color tint = graphic.state_tint * (graphic.material ? graphic.material->color : kWhite);
    tint.a *= placed.setting.alpha;
    // Raycast makes no such test, so a fully faded graphic can still take the pointer.
    if (tint.a <= 0) continue;

    // Set for each graphic, since neighbours in the sorted list may lie under different masks.
    renderer.Clip(placed.setting.clip);
    Painter painter(renderer, LocalToScreen(graphic.GetTransform()), tint);
    Guarded([&] { graphic.Paint(painter); });
  }
}

Ref<Graphic> Raycast(Vector2 screen_point) {
  const std::vector<Placed> order = DrawingOrder::Now();
  // The search runs from the front, so the first match is the topmost. The clip is tested too,
  // because a masked graphic's rectangle can reach beyond what is visible.
  const auto hit = std::find_if(order.rbegin(), order.rend(), [&](const Placed& placed) {
    return placed.graphic->raycastTarget && placed.setting.blocks_raycasts &&
           placed.setting.clip.Contains(screen_point) &&
           RectangleContainsScreenPoint(placed.graphic->GetTransform(), screen_point) &&
           !Scene::IsDoomed(*placed.graphic);
  });
  return hit == order.rend() ? nullptr : hit->graphic;
}

Shared<Texture> CaptureScreen() { return MakeShared<Texture>(Screen::Capture(DrawScene)); }

Shared<Texture> CaptureScreen(int x, int y, int width, int height) {
  Bitmap part(width, height);
  const Bitmap screen = Screen::Capture(DrawScene);
  // On a screen 720 wide, a part 100 wide may start at 620 at most. Subtracting the width avoids a
  // sum x + width that could overflow.
  if (x < 0 || y < 0 || x > screen.Width() - width || y > screen.Height() - height) {
    throw OutOfRangeError(
        fmt::format("{} by {} pixels at ({}, {}) are not all on the screen", width, height, x, y));
  }
  for (int row = 0; row < height; ++row) {
    std::copy_n(&screen.At(x, y + row), width, &part.At(0, row));
  }
  return MakeShared<Texture>(std::move(part));
}

}  // namespace rivelane
