/*
 * Listens to the toggle and passes its state on to every target that is set.
 */
#include "ui/behaviours/toggle_component.h"

#include "engine/events/toggle.h"
#include "foundation/debug.h"

namespace rivelane {

void ToggleComponent::OnStart() {
  const Ref<Toggle> toggle = GetComponent<Toggle>();
  if (!toggle) {
    Debug::LogErr(
        "ToggleComponent",
        "Start - ToggleComponent클래스는 반드시 Toggle과 같은 Object에 bind되어야 합니다!");
    return;
  }
  toggle->onValueChanged.AddListener(*this, [this](bool on) { Apply(on); });
  // The listener hears of changes only, so the state at the start is applied here.
  Apply(toggle->IsOn());
}

void ToggleComponent::Apply(bool on) {
  // Works on a copy, so switching an object may change the fields without upsetting the walk.
  std::vector<Ref<GameObject>> targets = _goTargets;
  targets.insert(targets.begin(), _goTarget);
  for (const Ref<GameObject>& target : targets) {
    if (target) target->SetActive(on);
  }
}

}  // namespace rivelane
