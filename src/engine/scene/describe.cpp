/*
 * Registers the scene classes with the reflection registry, pairing each described name with an
 * accessor, a method or a small lambda. DescribeScene is the way in, and it describes a base class
 * before those that derive from it. What objects and components answer alike comes from one
 * template, which reaches the object through the ObjectOf overloads. The choice between Field and
 * Property matters beyond access: the cloner copies a component's fields and passes over its
 * properties.
 */
#include "engine/describe.h"

#include "engine/assets/template.h"
#include "engine/routines/coroutine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Registry;
using reflect::Type;
using reflect::WithParameters;

// With the overload for components, this lets one template serve both classes: an object answers
// for itself, a component for the object it sits on.
GameObject& ObjectOf(GameObject& object) { return object; }
GameObject& ObjectOf(Component& component) { return component.GetGameObject(); }

// The wanted type is known only at run time, so the templated search cannot be asked for it. This
// gathers all components and filters them, which keeps the order of the search: the object's own
// first, then each child's subtree.
std::vector<Ref<Component>> FindBelow(const GameObject& object, const Type& type,
                                      std::optional<bool> include_inactive) {
  // A flag that is left out counts as false. Skipping concerns children whose own switch is off,
  // with everything below them; the object where the search starts is looked at even when it is
  // inactive.
  auto found = object.GetComponentsInChildren<Component>(
      include_inactive.value_or(false) ? Inactive::Include : Inactive::Skip);
  // A component without a description counts as a plain Engine.Component, so a search for that
  // type finds it and a search for a narrower one does not.
  std::erase_if(found, [&](const Ref<Component>& one) { return !ClassOf(*one).IsA(type); });
  return found;
}

// What an object and each of its components answer alike.
template <class T>
reflect::Description<T> DescribeSceneMember(Registry& registry, std::string_view name) {
  // Gives back the description, so that a caller can go on adding members to it. The name is a
  // property and not a field because a component's name is that of its object, which the cloner
  // sets when it makes the copy.
  return registry.Class<T, Object>(name)
      .Property(
          "name", [](T& self) { return ObjectOf(self).name; },
          [](T& self, const std::string& new_name) { ObjectOf(self).name = new_name; })
      .Property("gameObject", [](T& self) -> GameObject& { return ObjectOf(self); })
      .Property("transform", &T::GetTransform)
      .Method("GetComponent",
              [](T& self, const Type& type) { return ObjectOf(self).GetComponent(type); })
      .Names("type")
      .Method("GetComponentsInChildren",
              [](T& self, const Type& type, std::optional<bool> include_inactive) {
                return FindBelow(ObjectOf(self), type, include_inactive);
              })
      .Names("type, includeInactive")
      .Method("GetComponentInChildren",
              [](T& self, const Type& type, std::optional<bool> include_inactive) {
                // Walks the whole subtree even if the object itself has a match, then takes the
                // first. An object's own component comes before a child's, and null means that
                // there was none.
                const auto found = FindBelow(ObjectOf(self), type, include_inactive);
                return found.empty() ? nullptr : found.front();
              })
      .Names("type, includeInactive");
}

// A clone writes each field here through its setter, so a new field must not be placed where it
// upsets one that was set before it. World positions and rotations are properties because they
// depend on the ancestors as well, and the parent is one because the cloner has already built the
// tree.
void DescribeTransform(Registry& registry) {
  // Several fields say the same thing in other terms. A clone copies them in this order, so those
  // that are stored as they stand come last, and it is exact.
  registry.Class<Transform, Component>("Engine.Transform")
      .Field("anchorMin", &Transform::GetAnchorMin, &Transform::SetAnchorMin)
      .Field("anchorMax", &Transform::GetAnchorMax, &Transform::SetAnchorMax)
      .Field("pivot", &Transform::GetPivot, &Transform::SetPivot)
      .Field("offsetMin", &Transform::GetOffsetMin, &Transform::SetOffsetMin)
      .Field("offsetMax", &Transform::GetOffsetMax, &Transform::SetOffsetMax)
      .Field("localPosition", &Transform::GetLocalPosition, &Transform::SetLocalPosition)
      .Field("localEulerAngles", &Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles)
      .Field("sizeDelta", &Transform::GetSizeDelta, &Transform::SetSizeDelta)
      .Field("anchoredPosition", &Transform::GetAnchoredPosition, &Transform::SetAnchoredPosition)
      .Field("localRotation", &Transform::GetLocalRotation, &Transform::SetLocalRotation)
      .Field("localScale", &Transform::GetLocalScale, &Transform::SetLocalScale)
      .Property("anchoredPosition3D", &Transform::GetAnchoredPosition3D,
                &Transform::SetAnchoredPosition3D)
      .Property("position", &Transform::GetPosition, &Transform::SetPosition)
      .Property("rotation", &Transform::GetRotation, &Transform::SetRotation)
      .Property("eulerAngles", &Transform::GetEulerAngles, &Transform::SetEulerAngles)
      .Property("lossyScale", &Transform::GetLossyScale)
      .Property("rect", &Transform::GetRect)
      .Property("parent", &Transform::GetParent)
      .Property("childCount", &Transform::GetChildCount)
      .Method("SetParent",
              [](Transform& self, Ref<Transform> parent, std::optional<bool> keep_world) {
                // Only an explicit false turns keep_world off.
                self.SetParent(parent, keep_world.value_or(true));
              })
      .Names("parent, keepWorld")
      .Method("IsChildOf", &Transform::IsChildOf)
      .Names("ancestor")
      .Method("GetChild", &Transform::GetChild)
      .Names("index")
      .Method("Find", &Transform::Find)
      .Names("path")
      .Method("GetSiblingIndex", &Transform::GetSiblingIndex)
      .Method("SetSiblingIndex", &Transform::SetSiblingIndex)
      .Names("index")
      .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
      .Method("SetAsLastSibling", &Transform::SetAsLastSibling)
      .Method("TransformPoint", &Transform::TransformPoint)
      .Names("localPoint")
      .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
      .Names("worldPoint");
}

}  // namespace

void DescribeScene(Registry& registry) {
  // TakesDestroyed marks the functions that can be handed a reference whose object is gone;
  // IsAlive answers false for one. Instantiate takes a Template and calls that class's own method,
  // not the free function that clones a GameObject.
  registry.Class<Object>("Engine.Object")
      .Method("GetInstanceID", &Object::GetInstanceID)
      .Function(
          "IsAlive", [](Ref<Object> object) { return static_cast<bool>(object); },
          reflect::TakesDestroyed())
      .Names("object")
      .Function("Destroy", Scene::Destroy, reflect::TakesDestroyed())
      .Names("target")
      .Function("DestroyImmediate", Scene::DestroyImmediate, reflect::TakesDestroyed())
      .Names("target")
      .Function("DontDestroyOnLoad", Scene::DontDestroyOnLoad)
      .Names("object")
      .Function("Instantiate", [](const Template& original,
                                  Ref<Transform> parent) { return original.Instantiate(parent); })
      .Names("original, parent");

  // activeSelf and activeInHierarchy can only be read, since SetActive has to work out the second
  // from the first and run the hooks. The result of AddComponent may already be null, if one of
  // the component's hooks destroyed it.
  DescribeSceneMember<GameObject>(registry, "Engine.GameObject")
      .Constructor(
          [](const std::optional<std::string>& name, Ref<Transform> parent) -> GameObject& {
            // Create places the object at once, so it is live when the caller gets it, unless it
            // has an inactive parent.
            return GameObject::Create(name.value_or("GameObject"), parent);
          })
      .Names("name, parent")
      .Property("layer", &GameObject::layer)
      .Property("activeSelf", &GameObject::IsActiveSelf)
      .Property("activeInHierarchy", &GameObject::IsActiveInHierarchy)
      .Method("SetActive", &GameObject::SetActive)
      .Names("active")
      .Method("AddComponent",
              [](GameObject& self, const Type& type) { return self.AddComponent(type); })
      .Names("type")
      .Function("Find", Scene::Find)
      .Names("path");

  // Has no constructor: a component is made by AddComponent, which gives it an object before any
  // hook runs.
  DescribeSceneMember<Component>(registry, "Engine.Component");
  DescribeTransform(registry);

  // Of what is described here, a clone takes over only enabled; its coroutines are not copied.
  // Setting that on a dormant copy runs no hook, as the object is inactive. StopCoroutine is
  // described twice under one name, and WithParameters picks the overload for each.
  registry.Class<Behaviour, Component>("Engine.Behaviour")
      .Field("enabled", &Behaviour::IsEnabled, &Behaviour::SetEnabled)
      .Property("isActiveAndEnabled", &Behaviour::IsActiveAndEnabled)
      .Method("StartCoroutine", &Behaviour::StartCoroutine)
      .Names("routine")
      .Method("StopCoroutine", WithParameters<const Routine&>(&Behaviour::StopCoroutine))
      .Names("routine")
      .Method("StopCoroutine", WithParameters<const Shared<Coroutine>&>(&Behaviour::StopCoroutine))
      .Names("coroutine")
      .Method("StopAllCoroutines", &Behaviour::StopAllCoroutines);

  // Static members only, so no Scene instance is needed.
  registry.Class<Scene>("Engine.Scene")
      .Function("Load", Scene::Load)
      .Names("name")
      .StaticProperty("objectCount", Scene::CountObjects);
}

}  // namespace rivelane
