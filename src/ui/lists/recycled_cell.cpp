#include "ui/lists/recycled_cell.h"

#include "engine/canvas/canvas_group.h"
#include "engine/scene/game_object.h"

namespace rivelane {

void RecycledCell::SetAnchors(Vector2 min, Vector2 max) {
  if (!IsAlive()) return;
  GetTransform().SetAnchorMin(min);
  GetTransform().SetAnchorMax(max);
}

void RecycledCell::SetActive(bool isActive, bool useCanvasGroup) {
  if (!useCanvasGroup) return GetGameObject().SetActive(isActive);

  const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
  group->SetEnabled(true);
  group->alpha = isActive ? 1 : 0;
  // Or a tap below the last item would press the buttons of a row that is not there.
  group->blocksRaycasts = isActive;
}

// Not by way of the offsets, whose rounding would change the size of a cell far down a long list.
void RecycledCell::Inset(int axis, float lower, float upper) {
  if (!IsAlive()) return;
  Transform& transform = GetTransform();
  Vector2 size = transform.GetSizeDelta();
  Vector2 position = transform.GetAnchoredPosition();
  size[axis] = -(lower + upper);
  position[axis] = lower + size[axis] * transform.GetPivot()[axis];
  transform.SetSizeDelta(size);
  transform.SetAnchoredPosition(position);
}

}  // namespace rivelane
