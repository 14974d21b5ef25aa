/*
 * Counts down frame by frame, then leaves the effect behind and either closes its object or passes
 * the click to goCloser.
 */
#include "ui/behaviours/auto_disable.h"

#include <utility>

#include "base/callback.h"
#include "base/scope_exit.h"
#include "engine/core/time.h"
#include "engine/events/wiring.h"
#include "foundation/scene/go_helper.h"

namespace rivelane {

void AutoDisable::Close() {
  GetGameObject().SetActive(false);
  // Put back even if the callback throws, so a close within another's callback leaves Current
  // right for the outer one.
  const Ref<AutoDisable> outer = std::exchange(Current, this);
  const ScopeExit restore([&] { Current = outer; });
  CallIfSet(onAutoDisable);
}

void AutoDisable::OnUpdate() {
  // Zero means that the time has run out already, so it ends once for each Reset.
  if (remaining_ <= 0) return;
  remaining_ -= Time::DeltaTime();
  if (remaining_ > 0) return;

  if (prefabDisableEffect) {
    const Ref<Transform> parent = GetTransform().GetParent();
    GOHelper::AddChild(parent ? &parent->GetGameObject() : nullptr, *prefabDisableEffect);
  }
  if (goCloser) {
    SendMessage(*goCloser, "OnClick");
  } else {
    Close();
  }
}

}  // namespace rivelane
