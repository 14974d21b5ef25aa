// A rectangle's edges, each measured inward from its anchor.
#pragma once

#include "engine/scene/transform.h"

namespace rivelane {

// Offset min holds the left and bottom edges, offset max the right and top ones. Each single-edge
// setter passes the other coordinate back as it was read, so the edges can be set in any order.
class RectTransformHelper {
 public:
  // It fills its anchors.
  static void SetFull(Transform& me) {
    me.SetOffsetMax(Vector2(0));
    me.SetOffsetMin(Vector2(0));
  }

  static float GetLeft(const Transform& me) { return me.GetOffsetMin().x; }
  // Inward from the top is downward, hence the sign: an offset max y of -20 reads as a top of 20.
  static float GetTop(const Transform& me) { return -me.GetOffsetMax().y; }

  static void SetLeft(Transform& me, float left) { me.SetOffsetMin({left, me.GetOffsetMin().y}); }
  static void SetRight(Transform& me, float right) {
    me.SetOffsetMax({-right, me.GetOffsetMax().y});
  }
  static void SetTop(Transform& me, float top) { me.SetOffsetMax({me.GetOffsetMax().x, -top}); }
  static void SetBottom(Transform& me, float bottom) {
    me.SetOffsetMin({me.GetOffsetMin().x, bottom});
  }
};

}  // namespace rivelane
