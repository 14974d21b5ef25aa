/*
 * Looks up objects by scene path and presses them with injected pointer events; PlayOn relies on
 * Click's result to stop after one button.
 */
#include "autoplayer.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/scene_drawing.h"
#include "engine/canvas/screen_space.h"
#include "engine/core/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace rivelane::Autoplayer {

bool Sees(std::string_view path) { return static_cast<bool>(Scene::Find(path)); }

bool Click(std::string_view path) {
  const Ref<GameObject> target = Scene::Find(path);
  if (!target) return false;

  const Rect bounds = ScreenBounds(target->GetTransform());
  const Vector2 middle = bounds.Min() + bounds.Size() / 2.0F;
  const Ref<Graphic> hit = Raycast(middle);
  // A hit on a child counts as well, such as a label on the button; a hit elsewhere means that
  // something covers it.
  if (!hit || !hit->GetTransform().IsChildOf(target->GetTransform())) return false;

  Input::Inject({InputEvent::Kind::PointerDown, middle});
  Input::Inject({InputEvent::Kind::PointerUp, middle});
  return true;
}

void PlayOn() {
  // The order decides: an open popup goes before the buttons.
  for (const std::string_view button : {kErrorButton, kFirstRoom, kCall}) {
    if (Click(button)) return;
  }
}

}  // namespace rivelane::Autoplayer
