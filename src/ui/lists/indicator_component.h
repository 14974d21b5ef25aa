// A row of page dots for a horizontal scroll view. The dots are its children, laid out by a layout
// group; its template wires the calls.
#pragma once

#include <vector>

#include "engine/events/scroll_rect.h"

namespace rivelane {

class IndicatorComponent final : public Behaviour {
 public:
  // Makes it that many dots, and lights the one of the page shown. With fewer than two, it hides.
  void OnInitialize(int iCount);

  // Reads the position from its own scroll view.
  void OnScrollRectChanged(Vector2 position);
  int GetHighlightIndex(float fPos) const;
  void MoveHighlight(int iIndex);

  Ref<ScrollRect> _scrollRect;
  Ref<Transform> _trHighlightDot;
  Ref<Transform> _trNormalDot;  // One of the dots, and the model for the others.

 private:
  // The view's horizontal position, within its ends.
  float ViewPosition() const;

  std::vector<Ref<GameObject>> _trNormalDotS;
  int _iPreHightIndex = -1;
};

// Does nothing, but templates name it.
class EnhanceIndicatorComponent final : public Behaviour {
 public:
  Ref<Transform> _trHighlightDot;
};

}  // namespace rivelane
