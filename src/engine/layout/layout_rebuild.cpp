#include "engine/layout/layout_rebuild.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "base/immortal.h"
#include "base/scope_exit.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace rivelane {
namespace {

using Controllers = std::vector<Ref<LayoutController>>;

// One layout can resize another further down, which then takes a round of its own. Two scripts
// that keep undoing each other's work get the rest of their rounds in the next frame.
constexpr int kMaxRounds = 16;

struct Queue {
  std::map<Object::Id, Ref<Transform>> requests;
  bool arranging = false;
  Ref<Transform> arranged_root;
  std::uint64_t controllers_run = 0;
};

// Gives whether the object has any.
bool AddOwnControllers(const Transform& transform, Controllers& found) {
  const std::size_t before = found.size();
  for (const auto& controller : transform.GetGameObject().GetComponents<LayoutController>()) {
    if (controller->IsActiveAndEnabled()) found.push_back(controller);
  }
  return found.size() > before;
}

// Parents first. An object without a controller passes nothing on, in either direction, so what
// lies below it is a layout of its own.
void AddLinkedControllers(const Transform& transform, Controllers& found) {
  if (!AddOwnControllers(transform, found)) return;
  for (const Transform* child : transform.PeekChildren()) AddLinkedControllers(*child, found);
}

Transform& RootOf(Transform& transform) {
  const Ref<Transform> parent = transform.GetParent();
  Controllers above;
  return parent && AddOwnControllers(*parent, above) ? RootOf(*parent) : transform;
}

int DepthOf(const Transform& transform) {
  const Ref<Transform> parent = transform.GetParent();
  return parent ? DepthOf(*parent) + 1 : 0;
}

// Outer layouts first, since they decide the room of the inner ones.
std::map<std::pair<int, Object::Id>, Ref<Transform>> TakeRequestedRoots() {
  std::map<std::pair<int, Object::Id>, Ref<Transform>> roots;
  for (const auto& [id, changed] : std::exchange(Immortal<Queue>().requests, {})) {
    if (!changed) continue;
    Transform& root = RootOf(*changed);
    roots[{DepthOf(root), root.GetInstanceID()}] = root;
  }
  return roots;
}

template <class... Arguments>
void RunStep(const Controllers& controllers, void (LayoutController::*step)(Arguments...),
             Arguments... arguments) {
  for (const Ref<LayoutController>& controller : controllers) {
    if (!controller || !controller->IsActiveAndEnabled()) continue;
    Guarded([&] { (*controller.*step)(arguments...); });
  }
}

void Arrange(Ref<Transform> root, const Controllers& parents_first) {
  Queue& queue = Immortal<Queue>();
  queue.controllers_run += parents_first.size();
  queue.arranging = true;
  queue.arranged_root = root;
  const ScopeExit done([&] { queue.arranging = false; });

  const Controllers children_first(parents_first.rbegin(), parents_first.rend());
  RunStep(children_first, &LayoutController::CalculateLayoutInputHorizontal);
  RunStep(parents_first, &LayoutController::SetLayoutHorizontal);
  RunStep(children_first, &LayoutController::CalculateLayoutInputVertical);
  RunStep(parents_first, &LayoutController::SetLayoutVertical);
}

}  // namespace

void LayoutRebuild::Request(Transform& changed) {
  if (!changed.GetGameObject().IsActiveInHierarchy()) return;
  Queue& queue = Immortal<Queue>();
  // What a layout does to its own rectangles is no news to it.
  if (queue.arranging && &RootOf(changed) == queue.arranged_root.Get()) return;
  queue.requests[changed.GetInstanceID()] = changed;
}

void LayoutRebuild::Immediately(Transform& root) {
  if (Immortal<Queue>().arranging) return Request(root);
  Arrange(root, root.GetGameObject().GetComponentsInChildren<LayoutController>());
}

std::uint64_t LayoutRebuild::ControllersRun() { return Immortal<Queue>().controllers_run; }

void LayoutRebuild::RunRequested() {
  std::map<Object::Id, Ref<LayoutController>> took_part;
  for (int round = 0; round < kMaxRounds && !Immortal<Queue>().requests.empty(); ++round) {
    for (const auto& [order, root] : TakeRequestedRoots()) {
      Controllers controllers;
      if (root) AddLinkedControllers(*root, controllers);
      for (const auto& controller : controllers)
        took_part[controller->GetInstanceID()] = controller;
      RunStep(controllers, &LayoutController::Rebuild, CanvasUpdate::Prelayout);
      Arrange(root, controllers);
      RunStep(controllers, &LayoutController::Rebuild, CanvasUpdate::Layout);
    }
  }

  Controllers all;
  for (const auto& [id, controller] : took_part) all.push_back(controller);
  RunStep(all, &LayoutController::Rebuild, CanvasUpdate::PostLayout);
  RunStep(all, &LayoutController::LayoutComplete);
  RunStep(all, &LayoutController::Rebuild, CanvasUpdate::PreRender);
  RunStep(all, &LayoutController::GraphicUpdateComplete);
}

}  // namespace rivelane
