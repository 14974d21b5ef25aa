// The engine's easing functions as the scripts and the lists name them: Easing::Cubic::InOut(k).
// Each clamps k to 0..1.
#pragma once

#include "engine/motion/ease.h"

namespace rivelane {

// A holder of static functions. Each family alias has its own template arguments and is therefore
// a type of its own, which lets the registry give each one a class.
struct Easing {
  // All three parameters are of one type, so a swapped pair still compiles; keep the order in,
  // out, in-out.
  template <Ease kIn, Ease kOut, Ease kInOut>
  struct Family {
    static float In(float k) { return Eased(kIn, k); }
    static float Out(float k) { return Eased(kOut, k); }
    static float InOut(float k) { return Eased(kInOut, k); }
  };

  static float Linear(float k) { return Eased(Ease::Linear, k); }
  // Linear clamps k, so the result stays between the ends: from 10 to 20, a k of 0.25 gives 12.5
  // and a k of 1.5 gives 20.
  static float Lerp(float from, float to, float k) { return from + (to - from) * Linear(k); }

  using Quadratic = Family<Ease::QuadraticIn, Ease::QuadraticOut, Ease::QuadraticInOut>;
  using Cubic = Family<Ease::CubicIn, Ease::CubicOut, Ease::CubicInOut>;
  using Quartic = Family<Ease::QuarticIn, Ease::QuarticOut, Ease::QuarticInOut>;
  using Quintic = Family<Ease::QuinticIn, Ease::QuinticOut, Ease::QuinticInOut>;
  using Sinusoidal = Family<Ease::SinusoidalIn, Ease::SinusoidalOut, Ease::SinusoidalInOut>;
  using Exponential = Family<Ease::ExponentialIn, Ease::ExponentialOut, Ease::ExponentialInOut>;
  using Circular = Family<Ease::CircularIn, Ease::CircularOut, Ease::CircularInOut>;
  using Elastic = Family<Ease::ElasticIn, Ease::ElasticOut, Ease::ElasticInOut>;
  using Back = Family<Ease::BackIn, Ease::BackOut, Ease::BackInOut>;
  using Bounce = Family<Ease::BounceIn, Ease::BounceOut, Ease::BounceInOut>;
};

}  // namespace rivelane
