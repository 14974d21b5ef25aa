// Components that never act: they mark an object, or hold something for the scripts.
#pragma once

#include "engine/motion/animation_curve.h"
#include "engine/scene/behaviour.h"

namespace rivelane {

class UIObject : public Behaviour {};

class GameCanvas : public Behaviour {};

class CurveHolder : public Behaviour {
 public:
  AnimationCurve Curve;
};

}  // namespace rivelane
