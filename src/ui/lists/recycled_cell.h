// What a list's cell is, whatever its item type. Cells derive from InfinityScrollCell<T>.
#pragma once

#include "engine/scene/behaviour.h"
#include "ui/lists/list_axis.h"

namespace rivelane {

class RecycledCell : public Behaviour {
 public:
  // That of the item it is bound to, which may lie outside the data; -1 until it is first bound.
  int DataIndex() const { return dataIndex; }

  float Width() const { return GetTransform().GetSizeDelta().x; }
  float Height() const { return GetTransform().GetSizeDelta().y; }

  // Its edges, from its anchors.
  float Left() const { return kRightward.Head(GetTransform()); }
  float Right() const { return kRightward.Tail(GetTransform()); }
  float Bottom() const { return kUpward.Head(GetTransform()); }
  float Top() const { return kUpward.Tail(GetTransform()); }

  // These three do nothing once the cell is gone.
  void SetAnchors(Vector2 min, Vector2 max);
  void SetOffsetHorizontal(float left, float right) { Inset(0, left, right); }
  void SetOffsetVertical(float top, float bottom) { Inset(1, bottom, top); }

  // With `useCanvasGroup` the object stays active, and the group on it makes it transparent.
  virtual void SetActive(bool isActive, bool useCanvasGroup);
  void SetActive(bool isActive) { SetActive(isActive, false); }

 protected:
  RecycledCell() = default;

 private:
  friend class RecyclingList;

  void Inset(int axis, float lower, float upper);

  int dataIndex = -1;
  // Where the list put its head: the transform has it only as a float.
  double head_ = 0;
};

}  // namespace rivelane
