/*
 * Fills the lobby's page strips and keeps track of the page they rest on. Refresh adds the
 * container's children as pages. When a drag ends, CashGameScrollSnap turns one page for a fast
 * swipe; otherwise the strip moves as the base class has it, and OnUpdate records the page where
 * it stops coasting.
 */
#include "ui/lists/lobby_scroll_snap.h"

#include <cmath>

namespace rivelane {

void LobbyScrollSnap::Refresh() {
  panel_size_.x = item_width_;
  for (const Ref<Transform>& page : Container().GetChildren()) {
    if (page && IsAlive()) AddPage(page->GetGameObject());
  }
}

void LobbyScrollSnap::UpdateNavigationButtons(int target_page) {
  if (previousButton) previousButton->GetGameObject().SetActive(target_page > 0);
  if (nextButton) nextButton->GetGameObject().SetActive(target_page < PageCount() - 1);
}

void CashGameScrollSnap::OnEndDrag(const PointerEventData& event) {
  if (event.button != PointerButton::Primary) return;
  PageSnapper::OnEndDrag(event);
  const Vector3 position = Container().GetLocalPosition();
  SetCurrentPage(PageForPosition(position));
  if (!IsAlive() || !View().horizontal) return;

  const Vector2 swipe = drag_start_.pointer - event.position;
  float distance = glm::distance(drag_start_.container, position);
  // If the strip itself has not moved, the pointer's travel is measured instead.
  if (distance == 0) distance = glm::length(swipe);
  if (std::abs(swipe.x) < std::abs(swipe.y) || distance >= iItemWidth || !useFastSwipe) return;

  // From the page where the drag began: by now the strip may be nearer the next one.
  const int from = PageForPosition(drag_start_.container);
  View().SetVelocity({0, 0});
  // The swipe is start minus end, so a drag to the left, from x 300 to 260, gives 40 and goes to
  // the next page.
  GoToPage(swipe.x > 0 ? from + 1 : from - 1);
}

void CashGameScrollSnap::OnUpdate() {
  PageSnapper::OnUpdate();
  if (!coasting_ || !IsAlive() || IsGliding()) return;
  const ScrollRect& view = View();
  if (view.IsDragging() || view.GetVelocity() != Vector2(0)) return;
  // Cleared at the full stop, so that the page is recorded once for each coast and not on every
  // update.
  coasting_ = false;
  SetCurrentPage(PageForPosition(Container().GetLocalPosition()));
}

void SitandGoScrollSnap::LayOutPages() {
  constexpr float kDefaultPageStep = 3;
  // A pageStep of 0 counts as unset and becomes 3, which puts the pages three item widths apart.
  PlacePages({iItemWidth, panel_size_.y},
             (pageStep == 0 ? kDefaultPageStep : pageStep) * iItemWidth);
}

}  // namespace rivelane
