// An object's place: in the tree, in space, and as a rectangle within its parent's. Every object
// has exactly one; one that shows nothing simply ignores its rectangle.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace rivelane {

class Transform final : public Component {
 public:
  // The tree. Later children are drawn over earlier ones.

  Ref<Transform> GetParent() const { return parent_; }
  // It becomes the last child, or with null the last root. Unless `keep_world`, it keeps its
  // anchored position, scale and rotation, and moves with them.
  void SetParent(Ref<Transform> parent, bool keep_world = true);
  bool IsChildOf(const Transform& ancestor) const;  // Or is it.

  int GetChildCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const;
  // A snapshot, for a walk that may change the tree or call out to scripts.
  std::vector<Ref<Transform>> GetChildren() const { return {children_.begin(), children_.end()}; }
  // The list itself, for a walk that does neither.
  std::span<Transform* const> PeekChildren() const { return children_; }

  // Follows names separated by "/" downward only, inactive children included: ".." is a name like
  // any other. The empty path is this one.
  Ref<Transform> Find(std::string_view path);

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // Clamped.
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Space. The local position is that of the pivot, from the parent's pivot.

  Vector3 GetLocalPosition() const;
  void SetLocalPosition(Vector3 position);
  Quaternion GetLocalRotation() const { return rotation_; }
  void SetLocalRotation(Quaternion rotation);
  Vector3 GetLocalEulerAngles() const { return ToEulerAngles(rotation_); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEulerAngles(degrees)); }
  Vector3 GetLocalScale() const { return scale_; }
  void SetLocalScale(Vector3 scale);

  Vector3 GetPosition() const { return Vector3(LocalToWorld()[3]); }
  void SetPosition(Vector3 position);
  Quaternion GetRotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 GetEulerAngles() const { return ToEulerAngles(GetRotation()); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(FromEulerAngles(degrees)); }
  // The product of the scales down the tree, which is the truth unless a rotation skews it.
  Vector3 GetLossyScale() const;

  const Matrix& LocalToWorld() const;
  Vector3 TransformPoint(Vector3 local) const;
  // An axis that is scaled to nothing gives 0.
  Vector3 InverseTransformPoint(Vector3 world) const;

  // The rectangle. Anchors are fractions of the parent's rectangle and the pivot a fraction of its
  // own; the size is the span between the anchors plus the size delta.

  Rect GetRect() const { return rect_; }  // Around the pivot.
  Vector2 GetAnchorMin() const { return anchor_min_; }
  void SetAnchorMin(Vector2 anchor) { Reshape(anchor_min_, anchor); }
  Vector2 GetAnchorMax() const { return anchor_max_; }
  void SetAnchorMax(Vector2 anchor) { Reshape(anchor_max_, anchor); }
  Vector2 GetPivot() const { return pivot_; }
  void SetPivot(Vector2 pivot) { Reshape(pivot_, pivot); }
  Vector2 GetSizeDelta() const { return size_delta_; }
  void SetSizeDelta(Vector2 size) { Reshape(size_delta_, size); }
  // Sets the real width (axis 0) or height (axis 1), whatever the anchors.
  void SetSize(int axis, float size);

  // Where the anchored position is counted from, in the parent's space.
  Vector2 AnchorPoint() const;
  Vector2 GetAnchoredPosition() const { return Vector2(anchored_); }
  void SetAnchoredPosition(Vector2 position) { SetAnchoredPosition3D({position, anchored_.z}); }
  Vector3 GetAnchoredPosition3D() const { return anchored_; }
  void SetAnchoredPosition3D(Vector3 position);

  // The bottom left and top right corners, each from its own anchor.
  Vector2 GetOffsetMin() const { return GetAnchoredPosition() - size_delta_ * pivot_; }
  void SetOffsetMin(Vector2 offset) { SetOffsets(offset, GetOffsetMax()); }
  Vector2 GetOffsetMax() const { return GetOffsetMin() + size_delta_; }
  void SetOffsetMax(Vector2 offset) { SetOffsets(GetOffsetMin(), offset); }

  // Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

 private:
  friend class GameObject;

  Transform() = default;

  std::vector<Transform*>& Siblings() const;
  void Unlink();
  int Depth() const;
  int Height() const;
  void NotifyParentChanged();

  Rect ParentRect() const { return parent_ ? parent_->GetRect() : Rect(); }
  void SetOffsets(Vector2 min, Vector2 max);
  void Reshape(Vector2& setting, Vector2 value);
  void FitToParent();
  void ForgetWorldMatrix();

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  Vector3 anchored_{0};
  Quaternion rotation_ = kNoRotation;
  Vector3 scale_{1};
  Vector2 anchor_min_{0.5F};
  Vector2 anchor_max_{0.5F};
  Vector2 pivot_{0.5F};
  Vector2 size_delta_{100};

  // Follow from the above. If this one's matrix is unknown, so are all below it.
  Rect rect_{-50, -50, 100, 100};
  mutable std::optional<Matrix> local_to_world_;
};

}  // namespace rivelane
