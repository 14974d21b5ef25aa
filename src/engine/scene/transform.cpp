/*
 * Links objects into a tree and works out where each one stands and how large its rectangle is.
 * The setters store anchors, pivot, size delta, anchored position, rotation and scale, and two
 * results follow from these. The rectangle is brought up to date at once by FitToParent, which
 * passes a change on to the children. The world matrix is only dropped by ForgetWorldMatrix, and
 * LocalToWorld builds it again when asked. SetParent changes the links and then refreshes both.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "base/errors.h"
#include "base/scope_exit.h"
#include "base/strings.h"
#include "engine/scene/scene.h"

namespace rivelane {
namespace {

// Much walks the tree by recursion, so a script must not be able to make it arbitrarily deep.
constexpr int kMaxDepth = 200;

// One NaN would spread to everything below it and never go away, so it is refused at the door.
template <class Vector>
Vector Finite(Vector vector) {
  if (glm::any(glm::isnan(vector)) || glm::any(glm::isinf(vector))) {
    throw ArgumentError("a transform takes only finite numbers");
  }
  return vector;
}

// Divides axis by axis, with 0 where the result is not finite: (6, 5, 0) by (2, 0, 0) gives (3, 0,
// 0).
Vector3 Unscale(Vector3 vector, Vector3 scale) {
  for (int axis = 0; axis < 3; ++axis) {
    const float quotient = vector[axis] / scale[axis];
    vector[axis] = std::isfinite(quotient) ? quotient : 0;
  }
  return vector;
}

}  // namespace

void Transform::SetParent(Ref<Transform> parent, bool keep_world) {
  GameObject& object = GetGameObject();
  object.CheckNotDying();
  // A dormant object goes on even if the parent is the same, because this is also what ends its
  // dormancy.
  if (parent.Get() == parent_ && !object.dormant_) return;
  if (parent) {
    // Inside another object, it would go with it.
    object.CheckNotKept("cannot be given a parent");
    parent->GetGameObject().CheckNotDying();
    if (parent->IsChildOf(*this)) throw ArgumentError("an object cannot be put inside itself");
    // Depth and height both count from 1. Below a parent at depth 198, a tree of height 2 just
    // fits, and one of height 3 would reach 201.
    if (parent->Depth() + Height() > kMaxDepth) throw ArgumentError("the tree would be too deep");
  }

  // Read before Unlink, since all of these depend on the old parent. The checks above also come
  // first, so a refusal leaves the tree as it was.
  const Vector3 position = GetPosition();
  const Quaternion rotation = GetRotation();
  const Vector3 scale = GetLossyScale();
  const Vector2 size = rect_.Size();

  Unlink();
  parent_ = parent.Get();
  object.dormant_ = false;
  Siblings().push_back(this);
  ForgetWorldMatrix();
  FitToParent();
  if (parent_) parent_->GetGameObject().Notify(&Component::OnChildrenChanged);
  NotifyParentChanged();

  // Last, and however the placing ends: this is where hooks run.
  const ScopeExit settle([&] { object.UpdateActivity(); });
  if (!keep_world) return;
  SetSize(0, size.x);
  SetSize(1, size.y);
  SetLocalScale(Unscale(scale, parent_ ? parent_->GetLossyScale() : Vector3(1)));
  SetRotation(rotation);
  SetPosition(position);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= GetChildCount()) {
    throw OutOfRangeError(fmt::format("\"{}\" has no child {}", GetName(), index));
  }
  return *children_[index];
}

// Takes the first child of each name and never turns back: if two children are called "A" and only
// the second has a "B", "A/B" finds nothing.
Ref<Transform> Transform::Find(std::string_view path) {
  Transform* found = this;
  for (const std::string_view name : Split(path, "/")) {
    if (name.empty()) continue;
    const auto child = std::ranges::find(found->children_, name, &Transform::GetName);
    if (child == found->children_.end()) return nullptr;
    found = *child;
  }
  return found;
}

int Transform::GetSiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  // One that is in no list, such as a dormant one, is left alone. The index counts among the
  // others: of three siblings two remain, so 2 or more means last.
  if (std::erase(siblings, this) == 0) return;
  siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)),
                  this);
  if (parent_) parent_->GetGameObject().Notify(&Component::OnChildrenChanged);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Vector3 Transform::GetLocalPosition() const { return anchored_ + Vector3(AnchorPoint(), 0); }

void Transform::SetLocalPosition(Vector3 position) {
  SetAnchoredPosition3D(position - Vector3(AnchorPoint(), 0));
}

void Transform::SetLocalRotation(Quaternion rotation) {
  // Kept at unit length, because SetRotation and InverseTransformPoint use the conjugate as the
  // inverse.
  rotation_ = Finite(glm::normalize(Finite(rotation)));
  ForgetWorldMatrix();
}

void Transform::SetLocalScale(Vector3 scale) {
  scale_ = Finite(scale);
  ForgetWorldMatrix();
}

void Transform::SetPosition(Vector3 position) {
  // Checked before the conversion, as Unscale would turn a NaN into a 0 that passes unnoticed.
  // Without a parent, SetAnchoredPosition3D does the check.
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(Finite(position)) : position);
}

Quaternion Transform::GetRotation() const {
  return parent_ ? parent_->GetRotation() * rotation_ : rotation_;
}

void Transform::SetRotation(Quaternion rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->GetRotation()) * rotation : rotation);
}

Vector3 Transform::GetLossyScale() const {
  return parent_ ? parent_->GetLossyScale() * scale_ : scale_;
}

const Matrix& Transform::LocalToWorld() const {
  if (!local_to_world_) {
    // Asking the parent first fills in every matrix above, so a known matrix never has an unknown
    // one over it.
    const Matrix above = parent_ ? parent_->LocalToWorld() : Matrix(1);
    local_to_world_ =
        glm::scale(glm::translate(above, GetLocalPosition()) * glm::mat4_cast(rotation_), scale_);
  }
  return *local_to_world_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  return Vector3(LocalToWorld() * glm::vec4(local, 1));
}

// Undone level by level, not by inverting the matrix, which a scale of 0 would make all NaN.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Vector3 in_parent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return Unscale(glm::conjugate(rotation_) * (in_parent - GetLocalPosition()), scale_);
}

void Transform::SetSize(int axis, float size) {
  if (axis != 0 && axis != 1) throw OutOfRangeError("an axis is 0 or 1");
  Vector2 delta = size_delta_;
  // The delta is what the span between the anchors leaves over: for a width of 100 in a parent 400
  // wide, with anchors at 0 and 1, it is -300.
  delta[axis] = size - (ParentRect().Size() * (anchor_max_ - anchor_min_))[axis];
  SetSizeDelta(delta);
}

void Transform::SetAnchoredPosition3D(Vector3 position) {
  anchored_ = Finite(position);
  ForgetWorldMatrix();
}

std::array<Vector3, 4> Transform::GetLocalCorners() const {
  const Vector2 min = rect_.Min();
  const Vector2 max = rect_.Max();
  return {{{min.x, min.y, 0}, {min.x, max.y, 0}, {max.x, max.y, 0}, {max.x, min.y, 0}}};
}

std::array<Vector3, 4> Transform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  for (Vector3& corner : corners) corner = TransformPoint(corner);
  return corners;
}

std::vector<Transform*>& Transform::Siblings() const {
  return parent_ ? parent_->children_ : Scene::Roots();
}

void Transform::Unlink() {
  // Siblings looks at `parent_`, so this has to come before the parent is cleared.
  if (!GetGameObject().dormant_) std::erase(Siblings(), this);
  if (parent_)
    std::exchange(parent_, nullptr)->GetGameObject().Notify(&Component::OnChildrenChanged);
}

int Transform::Depth() const { return parent_ ? parent_->Depth() + 1 : 1; }

int Transform::Height() const {
  int below = 0;
  for (const Transform* child : children_) below = std::max(below, child->Height());
  return below + 1;
}

void Transform::NotifyParentChanged() {
  GetGameObject().Notify(&Component::OnParentChanged);
  for (Transform* child : children_) child->NotifyParentChanged();
}

// Where the anchored position is measured from: between the anchors, as the pivot is in the
// rectangle.
Vector2 Transform::AnchorPoint() const {
  const Rect parent = ParentRect();
  // With a parent from -200 to 200, anchors at 0 and 1 and a pivot of 0.25, the point is -200 +
  // 400 * 0.25 = -100.
  return parent.Min() + parent.Size() * glm::mix(anchor_min_, anchor_max_, pivot_);
}

void Transform::SetOffsets(Vector2 min, Vector2 max) {
  // With a pivot of 0.5, offsets of 10 and 30 give a position of 20 and a delta of 20, from which
  // GetOffsetMin gets 10 again.
  SetAnchoredPosition(min + (max - min) * pivot_);
  SetSizeDelta(max - min);
}

void Transform::Reshape(Vector2& setting, Vector2 value) {
  if (setting == value) return;
  setting = Finite(value);
  // Needed even if the rectangle stays the same: moving both anchors alike shifts the object
  // without resizing it.
  ForgetWorldMatrix();
  FitToParent();
}

void Transform::FitToParent() {
  const Vector2 size = ParentRect().Size() * (anchor_max_ - anchor_min_) + size_delta_;
  const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
  // An unchanged rectangle ends the walk, since the children measure themselves only against this
  // one.
  if (std::exchange(rect_, rect) == rect) return;
  GetGameObject().Notify(&Component::OnRectChanged);
  if (parent_) parent_->GetGameObject().Notify(&Component::OnChildRectChanged);
  for (Transform* child : children_) child->FitToParent();
}

void Transform::ForgetWorldMatrix() {
  // Nothing to do below an unknown matrix, as those there are unknown too.
  if (!std::exchange(local_to_world_, std::nullopt)) return;
  for (Transform* child : children_) child->ForgetWorldMatrix();
}

}  // namespace rivelane
