// A node of the scene: a name, a transform, and the components that make it something. The scene
// owns it; hold it by Ref.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "reflect/type.h"

namespace rivelane {

// Whether a search looks below objects that are switched off.
enum class Inactive { Skip, Include };

class GameObject final : public Object {
 public:
  // An active object with only its transform, as the last child of `parent` or the last root.
  static GameObject& Create(std::string name, Ref<Transform> parent = nullptr);

  // One that is outside the scene, where no hook runs, until its transform's SetParent is called.
  // This is how a template exists, and how a clone is put together before it comes alive.
  static GameObject& CreateDormant(std::string name);

  Transform& GetTransform() const { return static_cast<Transform&>(*components_.front()); }

  bool IsActiveSelf() const { return active_self_; }
  bool IsActiveInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);

  // On an active object, OnCreate and OnEnable have run when these return, and may even have
  // destroyed it.
  template <class T>
  Ref<T> AddComponent() {
    return static_cast<T&>(Attach(std::make_unique<T>()));
  }
  Ref<Component> AddComponent(const reflect::Type& type);

  // T may be an interface that only some components implement.
  template <class T>
  T* PeekComponent() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // The list itself, the transform first, for a walk that changes nothing and calls no script.
  std::span<const std::unique_ptr<Component>> PeekComponents() const { return components_; }

  template <class T>
  Ref<T> GetComponent() const {
    return PeekComponent<T>();
  }
  Ref<Component> GetComponent(const reflect::Type& type) const;

  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }

  // This object's own first, then its children's, depth first.
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    CollectBelow(found, inactive);
    return found;
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    const auto found = GetComponentsInChildren<T>(inactive);
    return found.empty() ? nullptr : found.front();
  }

  // On this object or the nearest ancestor that has one.
  template <class T>
  Ref<T> GetComponentInParent() const {
    if (T* own = PeekComponent<T>()) return own;
    const Ref<Transform> parent = GetTransform().GetParent();
    return parent ? parent->GetGameObject().GetComponentInParent<T>() : nullptr;
  }

  std::string name;
  int layer = 0;

 private:
  friend class Scene;
  friend class Transform;

  explicit GameObject(std::string name);

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
  }
  template <class T>
  void CollectBelow(std::vector<Ref<T>>& found, Inactive inactive) const {
    Collect(found);
    for (const Transform* child : GetTransform().PeekChildren()) {
      const GameObject& object = child->GetGameObject();
      if (object.active_self_ || inactive == Inactive::Include)
        object.CollectBelow(found, inactive);
    }
  }

  Component& Attach(std::unique_ptr<Component> component);
  void Notify(void (Component::*notice)());
  void UpdateActivity();
  void MarkActivity(std::vector<Ref<Component>>& affected);
  void CheckNotDying() const;
  // Throws if the object is kept for the process; `refusal` says what may not be done to it.
  void CheckNotKept(std::string_view refusal) const;
  void Dismantle();
  void Dismantle(Component& component);

  std::vector<std::unique_ptr<Component>> components_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool dormant_ = true;
  bool dying_ = false;
  bool doomed_ = false;
  bool survives_scene_loads_ = false;
  bool kept_for_the_process_ = false;
};

template <class T>
Ref<T> Component::GetComponent() const {
  return GetGameObject().GetComponent<T>();
}

// The described class of a component, or Component's own if it has no description.
const reflect::Type& ClassOf(const Component& component);

}  // namespace rivelane
