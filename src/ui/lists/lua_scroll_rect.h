// A scroll view whose steps the scripts can take over. A hook gives true if it has done the step,
// and false to have the view do it; anything else is an error, and the step is lost.
#pragma once

#include <functional>

#include "base/errors.h"
#include "engine/events/scroll_rect.h"

namespace rivelane {

// The kinds of hook. Scripts find this name, with nothing under it: they give plain functions.
struct Delegates {
  using NoParamDelegate = std::function<Value()>;
  using PointerEventDataDelegate = std::function<Value(const PointerEventData&)>;
  using CanvasUpdateDataDelegate = std::function<Value(CanvasUpdate)>;
};

// Each override offers its step to the matching hook first, and runs ScrollRect's version only
// afterwards, if IsLeftToUs allows it. The hooks are independent: taking over OnBeginDrag still
// leaves OnDrag and OnEndDrag to the view. A hook that calls the very method it stands in for ends
// up in itself again; to get the view's own step it returns false.
class LuaScrollRect final : public ScrollRect {
 public:
  // The hook is given the phase, so it can take over one phase and return false for the rest.
  void Rebuild(CanvasUpdate phase) override {
    if (IsLeftToUs(OverrideRebuild, phase)) ScrollRect::Rebuild(phase);
  }
  void LayoutComplete() override {
    if (IsLeftToUs(OverrideLayoutComplete)) ScrollRect::LayoutComplete();
  }
  void GraphicUpdateComplete() override {
    if (IsLeftToUs(OverrideGraphicUpdateComplete)) ScrollRect::GraphicUpdateComplete();
  }
  void StopMovement() override {
    if (IsLeftToUs(OverrideStopMovement)) ScrollRect::StopMovement();
  }
  void OnScroll(const PointerEventData& event) override {
    if (IsLeftToUs(OverrideOnScroll, event)) ScrollRect::OnScroll(event);
  }
  void OnInitializePotentialDrag(const PointerEventData& event) override {
    if (IsLeftToUs(OverrideOnInitializePotentialDrag, event))
      ScrollRect::OnInitializePotentialDrag(event);
  }
  void OnBeginDrag(const PointerEventData& event) override {
    if (IsLeftToUs(OverrideOnBeginDrag, event)) ScrollRect::OnBeginDrag(event);
  }
  void OnEndDrag(const PointerEventData& event) override {
    if (IsLeftToUs(OverrideOnEndDrag, event)) ScrollRect::OnEndDrag(event);
  }
  void OnDrag(const PointerEventData& event) override {
    if (IsLeftToUs(OverrideOnDrag, event)) ScrollRect::OnDrag(event);
  }
  void CalculateLayoutInputHorizontal() override {
    if (IsLeftToUs(OverrideCalculateLayoutInputHorizontal))
      ScrollRect::CalculateLayoutInputHorizontal();
  }
  void CalculateLayoutInputVertical() override {
    if (IsLeftToUs(OverrideCalculateLayoutInputVertical))
      ScrollRect::CalculateLayoutInputVertical();
  }
  void SetLayoutHorizontal() override {
    if (IsLeftToUs(OverrideSetLayoutHorizontal)) ScrollRect::SetLayoutHorizontal();
  }
  void SetLayoutVertical() override {
    if (IsLeftToUs(OverrideSetLayoutVertical)) ScrollRect::SetLayoutVertical();
  }

  // This class neither fills nor reads it.
  Shared<reflect::Table> Data;

  // Empty until set, and looked up afresh at each step, so a hook assigned later works from the
  // next call on.
  Delegates::CanvasUpdateDataDelegate OverrideRebuild;
  Delegates::NoParamDelegate OverrideLayoutComplete;
  Delegates::NoParamDelegate OverrideGraphicUpdateComplete;
  Delegates::NoParamDelegate OverrideStopMovement;
  Delegates::PointerEventDataDelegate OverrideOnScroll;
  Delegates::PointerEventDataDelegate OverrideOnInitializePotentialDrag;
  Delegates::PointerEventDataDelegate OverrideOnBeginDrag;
  Delegates::PointerEventDataDelegate OverrideOnEndDrag;
  Delegates::PointerEventDataDelegate OverrideOnDrag;
  Delegates::NoParamDelegate OverrideCalculateLayoutInputHorizontal;
  Delegates::NoParamDelegate OverrideCalculateLayoutInputVertical;
  Delegates::NoParamDelegate OverrideSetLayoutHorizontal;
  Delegates::NoParamDelegate OverrideSetLayoutVertical;

 private:
  // Runs the hook, if there is one, and tells the caller whether ScrollRect's own step should
  // still follow.
  template <class Hook, class... Arguments>
  bool IsLeftToUs(const Hook& hook, const Arguments&... arguments) const {
    // With no hook set, the view behaves as a plain ScrollRect.
    if (!hook) return true;
    const Value done = hook(arguments...);
    // A result that is not a boolean is not taken for false. The exception leaves the override
    // before its call to ScrollRect, so neither side completes the step.
    if (!done.Is<bool>()) throw InvalidCastError("a scroll view's hook must return a boolean");
    // The hook may have destroyed the view. Then the answer is false even if the hook declined the
    // step, which keeps ScrollRect's code from running on a dead object.
    return !done.IsTrue() && IsAlive();
  }
};

}  // namespace rivelane
