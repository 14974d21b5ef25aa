/*
 * LayoutRebuilder lays out at once and rests its group for a moment, while ImageScaler compares
 * its size with the remembered one late in each frame and corrects the side that follows.
 */
#include "ui/behaviours/sizing.h"

#include <utility>

#include "engine/layout/layout_rebuild.h"
#include "engine/scene/game_object.h"

namespace rivelane {
namespace {

constexpr float kGroupRestSeconds = 0.1F;
constexpr float kLeastSquaredChange = 1e-10F;

}  // namespace

void LayoutRebuilder::OnStart() {
  LayoutRebuild::Immediately(GetTransform());
  resting_group_ = GetComponent<HorizontalLayoutGroup>();
  if (!resting_group_) return;
  resting_group_->SetEnabled(false);
  StartCoroutine(WakeGroupSoon());
}

Routine LayoutRebuilder::WakeGroupSoon() {
  co_yield WaitForSeconds(kGroupRestSeconds);
  WakeGroup();
}

void LayoutRebuilder::WakeGroup() {
  // Emptying the reference first makes a second call harmless, whether the wait or OnDisable comes
  // first.
  if (const auto group = std::exchange(resting_group_, nullptr)) group->SetEnabled(true);
}

void ImageScaler::RememberSize() { size_ = GetTransform().GetSizeDelta(); }

void ImageScaler::OnLateUpdate() {
  Vector2 size = GetTransform().GetSizeDelta();
  // The remembered size stays as it was here, so slow changes add up until they count.
  if (glm::dot(size - size_, size - size_) < kLeastSquaredChange) return;

  if (type != Type::Free) {
    const int leader = type == Type::BaseOnWidth ? 0 : 1;
    const int follower = 1 - leader;
    // A side of no length gives no proportion to keep.
    const float growth = size_[leader] == 0 ? 1 : size[leader] / size_[leader];
    // 200 by 100 led by its width and now 300 wide grows by 1.5, which makes the height 150.
    size[follower] = growth * size_[follower];
    GetTransform().SetSizeDelta(size);
  }
  RememberSize();
}

}  // namespace rivelane
