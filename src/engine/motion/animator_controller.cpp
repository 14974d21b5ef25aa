/*
 * Builds an override controller's states by laying its own clips over those of its base, anew
 * whenever either is set.
 */
#include "engine/motion/animator_controller.h"

#include <utility>

#include "base/errors.h"

namespace rivelane {
namespace {

// Freeing a controller recurses into its base.
constexpr int kMaxOverrideDepth = 32;

}  // namespace

void AnimatorOverrideController::SetBase(Shared<AnimatorController> base) {
  const auto* below = dynamic_cast<const AnimatorOverrideController*>(base.get());
  // Checked before anything changes, so a refused base leaves the controller as it was.
  if (below && below->depth_ == kMaxOverrideDepth)
    throw ArgumentError("overrides are nested too deeply");
  depth_ = below ? below->depth_ + 1 : 0;
  base_ = std::move(base);
  Merge();
}

void AnimatorOverrideController::SetOverrides(
    std::map<std::string, Shared<AnimationClip>> overrides) {
  overrides_ = std::move(overrides);
  Merge();
}

void AnimatorOverrideController::Merge() {
  states = overrides_;
  if (!base_) return;
  // Names that are already there are skipped by insert, so the overrides win.
  states.insert(base_->states.begin(), base_->states.end());
  defaultState = base_->defaultState;
}

}  // namespace rivelane
