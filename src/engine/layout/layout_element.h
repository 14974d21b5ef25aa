// Tells a layout what its object asks for, in place of what its text, image or group would.
#pragma once

#include <array>

#include "engine/layout/layout_source.h"
#include "engine/scene/behaviour.h"

namespace rivelane {

class LayoutElement final : public Behaviour, public LayoutSource {
 public:
  LayoutSize GetLayoutSize(int axis) const override { return sizes_.at(axis); }
  void SetLayoutSize(int axis, const LayoutSize& size);
  Rank GetLayoutRank() const override { return Rank::Element; }

  // A group leaves such a child where it is, and keeps no room for it.
  bool IgnoresLayout() const { return ignores_layout_; }
  void SetIgnoresLayout(bool ignores);

 private:
  static constexpr LayoutSize kNoWishes{kNoWish, kNoWish, kNoWish};

  void OnEnable() override;
  void OnDisable() override;

  std::array<LayoutSize, 2> sizes_{kNoWishes, kNoWishes};
  bool ignores_layout_ = false;
};

}  // namespace rivelane
