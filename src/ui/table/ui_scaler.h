// Scales the canvas on its object so that the whole table fits the screen as it is at the start.
#pragma once

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/drawing/screen.h"
#include "engine/scene/game_object.h"

namespace rivelane {

class UIScaler : public Behaviour {
 protected:
  void OnStart() override {
    constexpr Vector2 kTableSize(800, 1280);
    const Vector2 room = Screen::Size() / kTableSize;
    CanvasScaler& scaler = *GetComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaleMode::ConstantPixelSize;
    scaler.scaleFactor = std::min(room.x, room.y);
  }
};

}  // namespace rivelane
