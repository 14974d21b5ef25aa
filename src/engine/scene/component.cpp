/*
 * Takes a component through its stages, and lets OnCreate and OnDestroy run at most once each.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace rivelane {

Transform& Component::GetTransform() const { return game_object_->GetTransform(); }

const std::string& Component::GetName() const { return game_object_->name; }

void Component::Settle() {
  if (stage_ != Stage::Added || !game_object_->IsActiveInHierarchy()) return;
  stage_ = Stage::Creating;
  Guarded([this] { OnCreate(); });
  // OnCreate may have destroyed the component, and Destroying must not be overwritten.
  if (stage_ == Stage::Creating) stage_ = Stage::Created;
}

void Component::Retire() {
  const Stage was = std::exchange(stage_, Stage::Destroying);
  if (was == Stage::Added || was == Stage::Destroying) return;
  // Does nothing in the base by now, but lets a behaviour run OnDisable before OnDestroy.
  Settle();
  Guarded([this] { OnDestroy(); });
}

}  // namespace rivelane
