// A part of the screen and its background. The main camera's part is also where the canvases go.
// A camera does not move the world: see screen_space.h.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace rivelane {

enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Behaviour {
 public:
  // The enabled ones, from the back to the front.
  static std::vector<Ref<Camera>> All();
  // The one in front. Without any, the canvases have the whole screen.
  static Ref<Camera> Main();
  // The main camera's PixelRect, or the whole screen.
  static Rect MainViewport();

  // `rect` in screen pixels, as far as it is on the screen.
  Rect PixelRect() const;
  // (0, 0) is the bottom left of its part of the screen and (1, 1) the top right.
  Vector3 ViewportToWorldPoint(Vector3 point) const;
  bool Sees(int layer) const;

  Rect rect{0, 0, 1, 1};  // In fractions of the screen.
  float depth = 0;        // The greater is in front.
  int cullingMask = ~0;   // A bit for each layer of objects that it shows as the main camera.
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor = kBlack;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace rivelane
