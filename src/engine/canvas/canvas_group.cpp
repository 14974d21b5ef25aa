/*
 * Climbs from an object to its root: an enabled group that is not interactable refuses at once,
 * and one that ignores its parents ends the climb.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/scene/game_object.h"

namespace rivelane {

bool CanvasGroup::AllowInteraction(const GameObject& object) {
  for (Ref<Transform> level = object.GetTransform(); level; level = level->GetParent()) {
    const Ref<CanvasGroup> group = level->GetComponent<CanvasGroup>();
    if (!group || !group->IsEnabled()) continue;
    if (!group->interactable) return false;
    if (group->ignoreParentGroups) break;
  }
  return true;
}

}  // namespace rivelane
