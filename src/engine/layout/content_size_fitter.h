// Gives its object the size that the object's text, image or group asks for. It grows and shrinks
// around its pivot.
#pragma once

#include "engine/layout/layout_controller.h"

namespace rivelane {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public LayoutController {
 public:
  FitMode GetHorizontalFit() const { return horizontal_fit_; }
  void SetHorizontalFit(FitMode mode) { Change(horizontal_fit_, mode); }
  FitMode GetVerticalFit() const { return vertical_fit_; }
  void SetVerticalFit(FitMode mode) { Change(vertical_fit_, mode); }

  // It fits in the input steps, so that a group around it already measures the new size.
  void CalculateLayoutInputHorizontal() override { Fit(0, horizontal_fit_); }
  void CalculateLayoutInputVertical() override { Fit(1, vertical_fit_); }

 private:
  void Fit(int axis, FitMode mode);

  FitMode horizontal_fit_ = FitMode::Unconstrained;
  FitMode vertical_fit_ = FitMode::Unconstrained;
};

}  // namespace rivelane
