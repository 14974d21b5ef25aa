// Lets drags on its own object move a scroll view elsewhere.
#pragma once

#include <utility>

#include "base/scope_exit.h"
#include "engine/events/scroll_rect.h"

namespace rivelane {

class ScrollRectSynchronizer final : public Behaviour,
                                     public BeginDragHandler,
                                     public DragHandler,
                                     public EndDragHandler {
 public:
  void OnBeginDrag(const PointerEventData& event) override {
    Pass(&ScrollRect::OnBeginDrag, event);
  }
  void OnDrag(const PointerEventData& event) override { Pass(&ScrollRect::OnDrag, event); }
  void OnEndDrag(const PointerEventData& event) override { Pass(&ScrollRect::OnEndDrag, event); }

  Ref<ScrollRect> scrollRect;

 private:
  void Pass(void (ScrollRect::*step)(const PointerEventData&), const PointerEventData& event) {
    // A nested view below this object hands a drag across its axis back up.
    if (std::exchange(passing_, true)) return;
    const ScopeExit done([this] { passing_ = false; });
    (*scrollRect.*step)(event);
  }

  bool passing_ = false;
};

}  // namespace rivelane
