/*
 * Merges the wishes of an object's enabled layout sources into one size, weighing each measure on
 * its own.
 */
#include "engine/layout/layout_source.h"

#include <algorithm>
#include <utility>

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace rivelane {

LayoutSize LayoutSizeOf(const GameObject& object, int axis) {
  // The highest rank wins, and within it the largest wish.
  using Wish = std::pair<LayoutSource::Rank, float>;
  // Starts at the lowest rank and 0, which is also the result when no source has a wish.
  Wish min;
  Wish preferred;
  Wish flexible;

  for (const auto& component : object.PeekComponents()) {
    const auto* source = dynamic_cast<const LayoutSource*>(component.get());
    if (!source || !dynamic_cast<const Behaviour&>(*component).IsActiveAndEnabled()) continue;
    const auto weigh = [source](Wish& best, float measure) {
      // Pairs compare rank first, so a Group's 50 beats a Graphic's 200.
      if (measure >= 0) best = std::max(best, Wish(source->GetLayoutRank(), measure));
    };
    const LayoutSize size = source->GetLayoutSize(axis);
    weigh(min, size.min);
    weigh(preferred, size.preferred);
    weigh(flexible, size.flexible);
  }
  // With min 80 and preferred 50, preferred becomes 80.
  return {min.second, std::max(min.second, preferred.second), flexible.second};
}

}  // namespace rivelane
