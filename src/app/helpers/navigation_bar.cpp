/*
 * Slides the bar's highlight against the scrolling of the pages, checking once a frame and writing
 * only when the content has moved. Widths and the page count are read once, after the first yield,
 * and kept for the whole run.
 */
#include "app/helpers/navigation_bar.h"

#include "foundation/scene/go_helper.h"

namespace rivelane {
namespace {

constexpr float kTabs = 5;
constexpr float kOffsetInPages = -3;

}  // namespace

Routine NavigationBar_UpdateCursor(Ref<PageSnapper> view, Ref<Transform> bar) {
  // By then the pages are laid out.
  co_yield kNextFrame;

  const Ref<Transform> content = GOHelper::Find(view, "Content", true);
  const Ref<Transform> highlight = GOHelper::Find(bar, "Highlight", true);
  highlight->SetSize(0, bar->GetRect().width / kTabs);

  const float page = view->PageWidth();
  const float offset = kOffsetInPages * page;
  const float inverse = 1 / (page * static_cast<float>(view->PageCount()));
  const float y = highlight->GetAnchoredPosition().y;

  for (float last = 0;;) {
    // With five pages of width 100, content at -200 gives x = -200 + 300 = 100, and the highlight
    // goes to 100 * (1 - 100 / 500) = 80.
    if (const float x = content->GetAnchoredPosition().x - offset; x != last) {
      last = x;
      highlight->SetAnchoredPosition({page * (1 - x * inverse), y});
    }
    co_yield kNextFrame;
  }
}

}  // namespace rivelane
