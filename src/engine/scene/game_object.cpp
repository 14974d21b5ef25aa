/*
 * Builds scene objects, switches them on and off, and takes them apart. A change of activity marks
 * the whole tree first and settles the affected components afterwards. Destruction goes in a fixed
 * order: mark the tree as dying, deactivate it, retire the components, unlink it, and only then
 * expire the parts and hand them to Scene::Bury. Since a hook may destroy anything, the walks that
 * settle and retire components hold Refs and check each one.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/errors.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "reflect/value.h"

namespace rivelane {

GameObject::GameObject(std::string name) : name(std::move(name)) {
  // Must be the first component and stay there, because GetTransform takes the front of the list
  // and casts it.
  Attach(std::unique_ptr<Transform>(new Transform()));
}

GameObject& GameObject::Create(std::string name, Ref<Transform> parent) {
  return Scene::Place(CreateDormant(std::move(name)), parent);
}

GameObject& GameObject::CreateDormant(std::string name) {
  return Scene::Own(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
}

void GameObject::SetActive(bool active) {
  if (!active) CheckNotKept("cannot be deactivated");
  if (std::exchange(active_self_, active) == active) return;
  // The parent is told before activity is worked out again: its components see the new
  // active_self_ but the old active_in_hierarchy_.
  if (const Ref<Transform> parent = GetTransform().GetParent()) {
    parent->GetGameObject().Notify(&Component::OnChildrenChanged);
  }
  UpdateActivity();
}

Ref<Component> GameObject::AddComponent(const reflect::Type& type) {
  if (!type.spawn || !type.IsA(reflect::TypeOf<Component>())) {
    throw ArgumentError(fmt::format("{} is not a component that can be added", type.name));
  }
  return Attach(std::unique_ptr<Component>(static_cast<Component*>(type.spawn().release())));
}

Ref<Component> GameObject::GetComponent(const reflect::Type& type) const {
  const auto found = std::ranges::find_if(
      components_, [&](const auto& component) { return ClassOf(*component).IsA(type); });
  return found == components_.end() ? nullptr : found->get();
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  CheckNotDying();
  Component& attached = *components_.emplace_back(std::move(component));
  // Needed before Settle, which asks the object whether it is active. The component is also in the
  // list by then, so its OnCreate can find it there.
  attached.game_object_ = this;
  attached.Settle();
  return attached;
}

void GameObject::Notify(void (Component::*notice)()) {
  for (const auto& component : components_) {
    if (component->stage_ == Component::Stage::Created) Guarded([&] { ((*component).*notice)(); });
  }
}

// The whole tree has its new state before the first hook runs and looks at it.
void GameObject::UpdateActivity() {
  std::vector<Ref<Component>> affected;
  MarkActivity(affected);
  for (const Ref<Component>& component : affected) {
    if (component) component->Settle();
  }
}

void GameObject::MarkActivity(std::vector<Ref<Component>>& affected) {
  const Ref<Transform> parent = GetTransform().GetParent();
  // dormant_ counts only for a root. Objects below a dormant root are inactive because the root
  // is.
  const bool above = parent ? parent->GetGameObject().active_in_hierarchy_ : !dormant_;
  const bool active = above && active_self_ && !dying_;
  // No change here means none below, so the walk ends. Under an inactive parent, SetActive(false)
  // gets this far and runs no OnDisable.
  if (std::exchange(active_in_hierarchy_, active) == active) return;
  Collect(affected);
  for (Transform* child : GetTransform().PeekChildren())
    child->GetGameObject().MarkActivity(affected);
}

void GameObject::CheckNotDying() const {
  if (dying_) throw NullReferenceError(fmt::format("the object \"{}\" is destroyed", name));
}

void GameObject::CheckNotKept(std::string_view refusal) const {
  if (kept_for_the_process_) {
    throw ArgumentError(fmt::format("\"{}\" lives as long as the process, and {}", name, refusal));
  }
}

// A dying tree takes no new parts and gives none away, so the lists taken here stay complete. A
// hook may still destroy an ancestor, which finishes this work; hence the checks on each handle.
void GameObject::Dismantle() {
  if (dying_) return;
  const auto transforms = GetComponentsInChildren<Transform>(Inactive::Include);
  const auto components = GetComponentsInChildren<Component>(Inactive::Include);
  for (const Ref<Transform>& transform : transforms) transform->GetGameObject().dying_ = true;

  // With dying_ set the whole tree becomes inactive, so running behaviours get OnDisable before
  // any component is retired.
  UpdateActivity();
  for (const Ref<Component>& component : components) {
    if (component) component->Retire();
  }

  if (IsAlive()) GetTransform().Unlink();
  for (const Ref<Transform>& transform : transforms) {
    if (!transform) continue;
    // Fetched before the components expire, since the transform that leads to the object is one of
    // them.
    GameObject& object = transform->GetGameObject();
    for (const auto& component : object.components_) component->Expire();
    object.Expire();
    Scene::Bury(object);
  }
}

void GameObject::Dismantle(Component& component) {
  if (component.stage_ == Component::Stage::Destroying) return;
  component.Retire();
  // OnDestroy may have destroyed the whole object, and this component was then buried along with
  // it.
  if (!component.IsAlive()) return;
  component.Expire();
  // Looked up only now, because the hooks run by Retire may have added or removed components and
  // shifted the list.
  const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
  Scene::Bury(std::move(*place));
  components_.erase(place);
}

const reflect::Type& ClassOf(const Component& component) {
  // typeid gives the class of the object itself, not the declared Component.
  return reflect::DynamicType(typeid(component), reflect::TypeOf<Component>());
}

}  // namespace rivelane
