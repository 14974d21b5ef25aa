// The lobby's two strips of game offers. Scripts put the pages under the content, and call Refresh.
#pragma once

#include "engine/events/page_snapper.h"

namespace rivelane {

// A navigation button that leads nowhere is hidden.
class LobbyScrollSnap : public PageSnapper {
 public:
  void Refresh();

 protected:
  explicit LobbyScrollSnap(float item_width) : item_width_(item_width) {}

 private:
  void UpdateNavigationButtons(int target_page) final;

  const float item_width_;
};

// Small pages. A short swipe turns one; after any other drag, the strip stays where it coasts to,
// and the page nearest that place is the current one.
class CashGameScrollSnap final : public LobbyScrollSnap {
 public:
  static constexpr int iItemWidth = 200;
  static constexpr int iItemHeight = 140;

  CashGameScrollSnap() : LobbyScrollSnap(iItemWidth) {}

  void OnEndDrag(const PointerEventData& event) override;

 private:
  void LayOutPages() override { PlacePages({iItemWidth, iItemHeight}, iItemWidth); }
  void SnapToPage() override { coasting_ = true; }
  void OnUpdate() override;

  bool coasting_ = false;  // From the end of a drag until the strip is at rest.
};

// Pages as high as the strip. It stays on its page when it is enabled again.
class SitandGoScrollSnap final : public LobbyScrollSnap {
 public:
  static constexpr int iItemWidth = 560;

  SitandGoScrollSnap() : LobbyScrollSnap(iItemWidth) {}

 private:
  void LayOutPages() override;
  void OnEnable() override {}
};

}  // namespace rivelane
