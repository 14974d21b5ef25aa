/*
 * Does the everyday work on the scene tree: finding children, adding components, cloning templates
 * and placing transforms. Operations that name a child by path look it up with Find first, work on
 * what it returns, and give null or 0 if there is nothing. A Receiver is built before the body
 * runs, so a dead Ref throws before anything has changed. Nothing is stored here; the effects are
 * in the tree and the log.
 */
#include "foundation/scene/go_helper.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/assets/assets.h"
#include "foundation/debug.h"

namespace rivelane {
namespace {

// Carries a null over, so that a failed Find gives a null object instead of throwing.
Ref<GameObject> ObjectOf(Ref<Transform> transform) {
  return transform ? &transform->GetGameObject() : nullptr;
}

}  // namespace

Ref<Transform> GOHelper::Find(Receiver me, Path path, bool showError) {
  const Ref<Transform> child = me.GetTransform().Find(path);
  if (!child && showError) Debug::LogError(fmt::format("[{}] 를 찾을 수 없습니다.", path));
  return child;
}

Ref<GameObject> GOHelper::FindObject(Receiver me, Path path) {
  return ObjectOf(Find(me, path, true));
}

Ref<GameObject> GOHelper::GetObject(Receiver me, Path path) { return ObjectOf(Find(me, path)); }

Ref<Component> GOHelper::Get(Receiver me, const Type& type) {
  return me.GetGameObject().GetComponent(type);
}

Ref<Component> GOHelper::Get(Receiver me, Path path, const Type& type) {
  const Ref<Transform> child = Find(me, path);
  return child ? Get(child, type) : nullptr;
}

Ref<Component> GOHelper::Add(Receiver me, const Type& type) {
  return me.GetGameObject().AddComponent(type);
}

Ref<Component> GOHelper::Add(Receiver me, Path childPath, const Type& type) {
  const Ref<Transform> child = Find(me, childPath);
  return child ? Add(child, type) : nullptr;
}

Ref<Component> GOHelper::GetOrAdd(Receiver me, const Type& type) {
  const Ref<Component> existing = Get(me, type);
  // Adding only when none is found means that repeated calls give the same component and do not
  // pile up new ones.
  return existing ? existing : Add(me, type);
}

Ref<Component> GOHelper::GetOrAdd(Receiver me, Path childPath, const Type& type) {
  const Ref<Transform> child = Find(me, childPath);
  return child ? GetOrAdd(child, type) : nullptr;
}

Ref<GameObject> GOHelper::Create(Receiver parent, Path path) {
  // This path names an asset and not a place in the tree.
  if (const auto original = Assets::Load<Template>(path)) return Create(parent, *original);
  Debug::LogError(fmt::format("[{}] 해당 프리팹을 찾을 수 없습니다.", path));
  return nullptr;
}

Ref<GameObject> GOHelper::Create(Receiver parent, const Template& original) {
  const Ref<GameObject> clone = original.Instantiate(parent.GetTransform());
  // A template that is stored switched off still gives an active clone.
  if (clone) clone->SetActive(true);
  return clone;
}

Ref<GameObject> GOHelper::Create(Receiver me, Path childPath, Path path) {
  const Ref<Transform> child = Find(me, childPath, true);
  return child ? Create(child, path) : nullptr;
}

Ref<GameObject> GOHelper::AddChild(Ref<GameObject> parent, const Template& original) {
  const Ref<GameObject> clone = original.Instantiate();
  if (clone && parent) {
    // The order matters: SetParent keeps the clone's place in the world by changing its local
    // values, and Normalize then resets those to the parent's origin, a scale of 1 and no
    // rotation.
    clone->GetTransform().SetParent(parent->GetTransform());
    Normalize(clone);
    // Only the clone itself is given the layer here, not its children.
    clone->layer = parent->layer;
  }
  return clone;
}

int GOHelper::GetSiblingIndex(Receiver me, Path childPath) {
  if (const Ref<Transform> child = Find(me, childPath)) return child->GetSiblingIndex();
  Debug::LogError(fmt::format("[{}] 해당 자식을 찾을 수 없습니다.", childPath));
  return 0;
}

void GOHelper::SetParent(Receiver me, const Component& parent) {
  me.GetTransform().SetParent(parent.GetTransform());
}

void GOHelper::SetActive(Ref<Component> me, bool value) {
  if (me) me->GetGameObject().SetActive(value);
}

void GOHelper::SetActive(Ref<GameObject> me, bool value, bool isChild) {
  if (!me) return Debug::LogError("GoHelper obj null");
  me->SetActive(value);
  // Switching the object can run code that destroys it, so the Ref is tested again.
  if (!isChild || !me) return;

  const auto children = me->GetTransform().GetChildren();
  // This asks for the child's own switch, so children do not count as off merely because the
  // parent has just been switched off. With three children all off, all three go on; with one of
  // them on, nothing changes.
  const auto is_on = [](Ref<Transform> child) { return child->GetGameObject().IsActiveSelf(); };
  if (std::ranges::any_of(children, is_on)) return;
  // Two arguments select the component form, so the grandchildren are left as they are.
  for (const Ref<Transform>& child : children) SetActive(child, true);
}

void GOHelper::SetLocal(Receiver me, Receiver other) {
  me.GetTransform().SetLocalPosition(other.GetTransform().GetLocalPosition());
  me.GetTransform().SetLocalScale(other.GetTransform().GetLocalScale());
  me.GetTransform().SetLocalRotation(other.GetTransform().GetLocalRotation());
}

void GOHelper::SetLocalZ(Receiver me, float z) {
  // The x and y written back are the present anchored ones, so only z changes.
  me.GetTransform().SetAnchoredPosition3D({me.GetTransform().GetAnchoredPosition(), z});
}

void GOHelper::Normalize(Receiver me) {
  me.GetTransform().SetLocalPosition(Vector3(0));
  me.GetTransform().SetLocalScale(Vector3(1));
  me.GetTransform().SetLocalRotation(kNoRotation);
}

void GOHelper::SetAnchor(Transform& me, Vector2 min, Vector2 max) {
  me.SetAnchorMin(min);
  me.SetAnchorMax(max);
}

Vector3 GOHelper::ToLocal(Receiver me, Vector3 worldPosition) {
  // Without a parent, local and world positions are the same.
  const Ref<Transform> parent = me.GetTransform().GetParent();
  return parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
}

Vector3 GOHelper::ToAnchored(Receiver me, Vector3 worldPosition) {
  const Transform& transform = me.GetTransform();
  // Moving the receiver shifts its local and anchored positions by the same amount, so the local
  // shift is added to the anchored position. If the local position is (10, 0), the anchored one
  // (30, 5) and the target is (12, 4) in local terms, the shift is (2, 4) and the result (32, 9,
  // 0). The depth of the target is dropped.
  const Vector2 shift = ToLocal(me, worldPosition) - transform.GetLocalPosition();
  return {transform.GetAnchoredPosition() + shift, 0};
}

}  // namespace rivelane
