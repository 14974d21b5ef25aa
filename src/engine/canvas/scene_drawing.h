// The scene as the player has it. One walk of the tree gives the graphics in drawing order, and
// serves both drawing and hit testing, so that what is seen on top is what is hit.
#pragma once

#include "base/shared.h"
#include "engine/canvas/graphic.h"
#include "engine/core/math.h"
#include "engine/pictures/texture.h"

namespace rivelane {

class Renderer;

void DrawScene(Renderer& renderer);

// The topmost graphic that takes the pointer at a screen point, if any. One that is to be destroyed
// at the end of the frame takes it no longer.
Ref<Graphic> Raycast(Vector2 screen_point);

// An opaque picture of the scene as it stands. At the end of a frame, that is the frame.
Shared<Texture> CaptureScreen();
// The same for a rectangle of screen pixels, which throws OutOfRangeError unless it is all on the
// screen.
Shared<Texture> CaptureScreen(int x, int y, int width, int height);

}  // namespace rivelane
