// Short forms for the chores of the scene tree. Scripts call the untyped ones as methods of objects
// and components, so their names and the order of their arguments are a contract.
#pragma once

#include <concepts>
#include <string_view>

#include "engine/assets/template.h"
#include "engine/scene/game_object.h"

namespace rivelane {

// The place in the tree that an operation works on, given as an object, as any of its components,
// or as a Ref to either. A Ref that is null or destroyed throws NullReferenceError.
class Receiver {
 public:
  Receiver(const GameObject& object) : transform_(object.GetTransform()) {}
  Receiver(const Component& component) : transform_(component.GetTransform()) {}
  template <class T>
  Receiver(const Ref<T>& ref) : Receiver(*ref) {}

  GameObject& GetGameObject() const { return transform_.GetGameObject(); }
  Transform& GetTransform() const { return transform_; }

 private:
  Transform& transform_;
};

// A path that leads to no child gives null. Those marked "logs" also write an error line.
class GOHelper {
 public:
  using Path = std::string_view;
  using Type = reflect::Type;

  static Ref<Transform> Find(Receiver me, Path path, bool showError = false);
  static Ref<GameObject> FindObject(Receiver me, Path path);  // Logs.
  static Ref<GameObject> GetObject(Receiver me, Path path);
  static Ref<GameObject> Get(Receiver me, Path childPath) { return FindObject(me, childPath); }

  static Ref<Component> Get(Receiver me, const Type& type);
  static Ref<Component> Get(Receiver me, Path path, const Type& type);
  static Ref<Component> Add(Receiver me, const Type& type);
  static Ref<Component> Add(Receiver me, Path childPath, const Type& type);
  static Ref<Component> GetOrAdd(Receiver me, const Type& type);
  static Ref<Component> GetOrAdd(Receiver me, Path childPath, const Type& type);
  static Ref<Component> AddOrGet(Receiver me, const Type& type) { return GetOrAdd(me, type); }

  // An active clone under the receiver, placed as the template is. Logs a missing template too.
  static Ref<GameObject> Create(Receiver parent, Path path);
  static Ref<GameObject> Create(Receiver parent, const Template& original);
  static Ref<GameObject> Create(Receiver me, Path childPath, Path path);  // Logs.
  // A normalized clone on the parent's layer; without a parent, a plain one.
  static Ref<GameObject> AddChild(Ref<GameObject> parent, const Template& original);

  static int GetSiblingIndex(Receiver me) { return me.GetTransform().GetSiblingIndex(); }
  static int GetSiblingIndex(Receiver me, Path childPath);  // Logs, and gives 0.
  static void SetSiblingIndex(Receiver me, int index) { me.GetTransform().SetSiblingIndex(index); }
  static void SetAsFirstSibling(Receiver me) { me.GetTransform().SetAsFirstSibling(); }
  static void SetAsLastSibling(Receiver me) { me.GetTransform().SetAsLastSibling(); }
  // It keeps its place in the world.
  static void SetParent(Receiver me, const Component& parent);

  // These take a receiver that is null or destroyed, and the second logs it.
  static void SetActive(Ref<Component> me, bool value);
  // With `isChild`, and whatever `value` is, the children are all switched on if none is.
  static void SetActive(Ref<GameObject> me, bool value, bool isChild);

  static void SetLocal(Receiver me, Receiver other);
  static void SetLocalZ(Receiver me, float z);
  static void Normalize(Receiver me);
  static void SetAnchor(Transform& me, Vector2 min, Vector2 max);
  // The local or anchored position that would put the receiver at that place in the world.
  static Vector3 ToLocal(Receiver me, Vector3 worldPosition);
  static Vector3 ToAnchored(Receiver me, Vector3 worldPosition);

  // The typed forms, for the host. A missing child is logged unless `showError` says otherwise.

  template <class T>
  static Ref<T> Get(Receiver me) {
    return me.GetGameObject().GetComponent<T>();
  }
  template <class T>
  static Ref<T> Get(Receiver me, Path childPath, bool showError = true) {
    const Ref<Transform> child = Find(me, childPath, showError);
    return child ? Get<T>(child) : nullptr;
  }
  template <class T>
  static Ref<T> Find(Receiver me, Path path, bool showError = true) {
    return Get<T>(me, path, showError);
  }
  template <class T>
  static Ref<T> Add(Receiver me) {
    return me.GetGameObject().AddComponent<T>();
  }
  template <class T>
  static Ref<T> Add(Receiver me, Path childPath) {
    const Ref<GameObject> child = FindObject(me, childPath);
    return child ? Add<T>(child) : nullptr;
  }
  template <class T>
  static Ref<T> AddOrGet(Receiver me) {
    const Ref<T> existing = Get<T>(me);
    return existing ? existing : Add<T>(me);
  }
  // Any untyped Create, then AddOrGet on the clone.
  template <std::derived_from<Component> T>
  static Ref<T> Create(Receiver me, const auto&... source) {
    const Ref<GameObject> clone = Create(me, source...);
    return clone ? AddOrGet<T>(clone) : nullptr;
  }
};

}  // namespace rivelane
