#include "engine/events/page_snapper.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numbers.h"
#include "engine/core/time.h"

namespace rivelane {
namespace {

constexpr float kFastSwipeSpeed = 300;  // Units a second.
constexpr float kArrivalDistance = 0.1F;

}  // namespace

void PageSnapper::AddPage(GameObject& page) {
  page.GetTransform().SetParent(Container(), false);
  if (IsAlive()) ReadPages();
}

void PageSnapper::GoToPage(int page) {
  if (page < 0 || page >= PageCount()) return;
  View().SetVelocity({0, 0});
  glide_target_ = PositionOfPage(page);
  SetCurrentPage(page);
}

void PageSnapper::OnBeginDrag(const PointerEventData& event) {
  // From the press: a quick swipe may begin and end its drag in one frame, at one place.
  if (event.button == PointerButton::Primary) Hold(event.pressPosition);
}

void PageSnapper::OnEndDrag(const PointerEventData& event) {
  // The speed is the view's once it has let go; until then the update snaps in its place.
  if (event.button != PointerButton::Primary || View().IsDragging()) return;
  if (std::exchange(held_, false)) SnapToPage();
}

void PageSnapper::SnapToPage() {
  int page = PageForPosition(Container().GetLocalPosition());
  const float speed = View().GetVelocity().x;
  if (useFastSwipe && page == drag_start_.page && std::abs(speed) >= kFastSwipeSpeed) {
    page = std::min(std::max(page + (speed < 0 ? 1 : -1), 0), PageCount() - 1);
  }
  GoToPage(page);
}

void PageSnapper::LayOutPages() { PlacePages(panel_size_, panel_size_.x * pageStep); }

void PageSnapper::UpdateNavigationButtons(int target_page) {
  if (previousButton) previousButton->SetInteractable(target_page > 0);
  if (nextButton) nextButton->SetInteractable(target_page < PageCount() - 1);
}

void PageSnapper::PlacePages(Vector2 size, float step) {
  View().SetHorizontalNormalizedPosition(0);
  page_width_ = step;
  float x = 0;
  for (int index = 0; const Ref<Transform>& page : pages_) {
    x = std::trunc(step * static_cast<float>(index++));
    page->SetSizeDelta(size);
    page->SetAnchoredPosition({x, 0});
    page->SetPivot(childAnchorPoint);
    page->SetAnchorMin(childAnchorPoint);
    page->SetAnchorMax(childAnchorPoint);
  }
  Container().SetOffsetMax({x, 0});
}

int PageSnapper::PageForPosition(Vector3 position) const {
  const int page = Truncate<int>(std::round((PositionOfPage(0).x - position.x) / page_width_));
  return std::max(std::min(page, PageCount() - 1), 0);
}

void PageSnapper::SetCurrentPage(int page) {
  current_page_ = page;
  UpdateNavigationButtons(page);
}

void PageSnapper::OnCreate() {
  panel_size_ = GetTransform().GetRect().Size();
  if (previousButton) previousButton->onClick.AddListener(*this, [this] { PreviousPage(); });
  if (nextButton) nextButton->onClick.AddListener(*this, [this] { NextPage(); });
}

void PageSnapper::OnEnable() {
  current_page_ = startingPage;
  ReadPages();
}

void PageSnapper::OnRectChanged() {
  panel_size_ = GetTransform().GetRect().Size();
  resized_ = true;
}

void PageSnapper::OnUpdate() {
  if (resized_) return ReadPages();

  // A drag that another component hands on may reach only the scroll view.
  const Ref<ScrollRect> view = GetComponent<ScrollRect>();
  if (view && view->IsDragging()) {
    if (!held_) Hold({0, 0});
  } else if (std::exchange(held_, false)) {
    SnapToPage();
  } else if (glide_target_) {
    Glide();
  }
}

void PageSnapper::Hold(Vector2 pointer) {
  held_ = true;
  glide_target_.reset();
  drag_start_ = {pointer, Container().GetLocalPosition(), current_page_};
}

void PageSnapper::Glide() {
  // The glide alone moves the content: a spring of the view, pulling it back from past an end,
  // would leave it a speed to drift on after the glide.
  View().SetVelocity({0, 0});
  Transform& container = Container();
  const float share = std::clamp(transitionSpeed * Time::DeltaTime(), 0.0F, 1.0F);
  // Taken out, so that a glide which the transform refuses is not tried in every frame.
  const Vector3 target = *std::exchange(glide_target_, std::nullopt);
  container.SetLocalPosition(glm::mix(container.GetLocalPosition(), target, share));
  if (glm::distance(container.GetLocalPosition(), target) >= kArrivalDistance) {
    glide_target_ = target;
    return;
  }
  container.SetLocalPosition(target);
  onPageChanged.Invoke(current_page_);
}

void PageSnapper::ReadPages() {
  resized_ = false;
  glide_target_.reset();
  pages_ = Container().GetChildren();
  LayOutPages();
  const int page = std::max(std::min(current_page_, PageCount() - 1), 0);
  Container().SetLocalPosition(PositionOfPage(page));
  SetCurrentPage(page);
}

Vector3 PageSnapper::PositionOfPage(int page) const {
  const ScrollRect::Travel travel = View().GetTravel();
  Vector3 position = Container().GetLocalPosition();
  // Never past the end, where the view would pull against the glide.
  position.x = Container().AnchorPoint().x +
               std::max(travel.min.x, travel.max.x - page_width_ * static_cast<float>(page));
  return position;
}

}  // namespace rivelane
