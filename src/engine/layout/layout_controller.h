// The base of the components that size or place their own object or its children: layout groups,
// the content fitter and the scroll view.
#pragma once

#include "engine/scene/behaviour.h"

namespace rivelane {

// The phases of the work that is done on a changed part of the screen before it is drawn.
enum class CanvasUpdate { Prelayout, Layout, PostLayout, PreRender };

class LayoutController : public Behaviour {
 public:
  // A rebuild takes these four steps in this order, each for all its controllers before the next:
  // the input steps for children before their parents, the others for parents first. A step may
  // call scripts and destroy objects; one that fails is logged.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void SetLayoutHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual void SetLayoutVertical() {}

  // The frame's own rebuild adds these. Prelayout comes before the four steps and Layout after
  // them. Once every rectangle is settled, there follow PostLayout, LayoutComplete, PreRender and
  // GraphicUpdateComplete.
  virtual void Rebuild(CanvasUpdate /*phase*/) {}
  virtual void LayoutComplete() {}
  virtual void GraphicUpdateComplete() {}

 protected:
  LayoutController() = default;

  void RequestLayout();

  template <class T>
  void Change(T& setting, const T& value) {
    if (setting == value) return;
    setting = value;
    RequestLayout();
  }

  // An override calls these too.
  void OnEnable() override { RequestLayout(); }
  void OnDisable() override { RequestLayout(); }
  void OnRectChanged() override { RequestLayoutIfEnabled(); }
  void OnChildRectChanged() override { RequestLayoutIfEnabled(); }
  void OnChildrenChanged() override { RequestLayoutIfEnabled(); }

 private:
  void RequestLayoutIfEnabled();
};

}  // namespace rivelane
