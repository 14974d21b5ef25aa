// Makes the scroll view on its object a horizontal strip of pages, which comes to rest on one of
// them. The pages are the children of the view's content, which should be stretched over the view.
#pragma once

#include <optional>
#include <vector>

#include "engine/events/button.h"
#include "engine/events/scroll_rect.h"

namespace rivelane {

class PageSnapper : public Behaviour, public BeginDragHandler, public EndDragHandler {
 public:
  int PageCount() const { return static_cast<int>(pages_.size()); }
  // From one page to the next.
  float PageWidth() const { return page_width_; }
  int CurrentPage() const { return current_page_; }

  // Puts it under the container, and lays out all the pages again.
  void AddPage(GameObject& page);

  // These glide there. A page that is not there is ignored.
  void GoToPage(int page);
  void NextPage() { GoToPage(current_page_ + 1); }
  void PreviousPage() { GoToPage(current_page_ - 1); }

  void OnBeginDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

  int startingPage = 0;  // Where it is each time it is enabled.
  float pageStep = 1;    // The page width, in widths of the panel.
  Vector2 childAnchorPoint{0, 0.5F};
  float transitionSpeed = 7.5F;  // The share of the remaining way that a glide covers in a second.
  // Whether a quick drag turns the page even if it is short.
  bool useFastSwipe = true;
  Ref<Button> previousButton;
  Ref<Button> nextButton;

  Event<int> onPageChanged;  // With the page, when a glide has ended.

 protected:
  // Where things were when the drag began.
  struct DragStart {
    Vector2 pointer{};  // At the press.
    Vector3 container{};
    int page = 0;
  };

  virtual void LayOutPages();
  virtual void UpdateNavigationButtons(int target_page);
  // After a drag: glides to the nearest page, or to the next after a fast swipe.
  virtual void SnapToPage();

  // Both throw if the template lacks them.
  ScrollRect& View() const { return *GetComponent<ScrollRect>(); }
  Transform& Container() const { return *View().content; }

  // For LayOutPages: gives each page that size, and puts them `step` apart.
  void PlacePages(Vector2 size, float step);
  // The nearest one, for a local position of the container.
  int PageForPosition(Vector3 position) const;
  // Moves nothing.
  void SetCurrentPage(int page);
  // Toward a page, after GoToPage.
  bool IsGliding() const { return glide_target_.has_value(); }

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { ReadPages(); }
  void OnRectChanged() override;
  void OnUpdate() override;

  Vector2 panel_size_{};  // Its own rectangle's, until a derived class says otherwise.
  DragStart drag_start_;

 private:
  void Hold(Vector2 pointer);
  void Glide();
  void ReadPages();
  Vector3 PositionOfPage(int page) const;

  std::vector<Ref<Transform>> pages_;
  float page_width_ = 0;
  int current_page_ = 0;
  std::optional<Vector3> glide_target_;
  bool held_ = false;
  bool resized_ = false;
};

}  // namespace rivelane
