// Canvases, and the other components that decide where in the drawing order a graphic comes. A
// graphic is drawn only below an enabled canvas, or beside an enabled mesh renderer.
#pragma once

#include <string>
#include <utility>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace rivelane {

// Graphics are drawn by sorting layer, then by sorting order, then in the order of the tree.
class Sorted : public Behaviour {
 public:
  using Key = std::pair<int, int>;
  Key SortingKey() const;

  // From the back: "Default", "MainCanvas", "MainTopCanvas". Any other counts as "Default".
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

 protected:
  Sorted() = default;
};

// A root canvas, which is one below no other, keeps its rectangle over the main camera's part of
// the screen. Any other is an ordinary rectangle.
class Canvas : public Sorted {
 public:
  bool IsRoot() const;
  // Done by itself every frame; this is for seeing a change at once.
  void FitToScreen();

  // One below another is sorted with it, and masked by what is above it, unless this is set.
  bool overrideSorting = false;

 protected:
  // Not yet in OnEnable: a copy of a template may be a root only until it is given its parent.
  void OnStart() override { FitToScreen(); }

 private:
  void OnLateUpdate() override { FitToScreen(); }
};

// Sorts the graphic on its own object, which then needs no canvas.
class MeshRenderer : public Sorted {};

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// How a reference resolution is matched on a screen of another shape.
enum class ScreenMatchMode {
  MatchWidthOrHeight,
  Expand,  // The canvas is at least as large as the reference, both ways.
  Shrink,  // It is at most as large.
};

// Says how many screen pixels a unit of the root canvas on its object is.
class CanvasScaler : public Behaviour {
 public:
  // Always a size that can be divided by.
  float ScaleFor(Vector2 viewport) const;

  CanvasScaleMode uiScaleMode = CanvasScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vector2 referenceResolution{720, 1280};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0 matches the width, 1 the height.

 protected:
  void OnEnable() override;
};

}  // namespace rivelane
