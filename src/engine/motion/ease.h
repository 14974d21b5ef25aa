// The one set of easing functions: how far a movement has come, for the share of its time that has
// passed.
#pragma once

namespace rivelane {

// "In" starts slowly, "Out" ends slowly and "InOut" does both. Scripts hold these numbers.
// clang-format off
enum class Ease {
  Linear,
  QuadraticIn,   QuadraticOut,   QuadraticInOut,
  CubicIn,       CubicOut,       CubicInOut,
  QuarticIn,     QuarticOut,     QuarticInOut,
  QuinticIn,     QuinticOut,     QuinticInOut,
  SinusoidalIn,  SinusoidalOut,  SinusoidalInOut,
  ExponentialIn, ExponentialOut, ExponentialInOut,
  CircularIn,    CircularOut,    CircularInOut,
  ElasticIn,     ElasticOut,     ElasticInOut,
  BackIn,        BackOut,        BackInOut,
  BounceIn,      BounceOut,      BounceInOut,
};
// clang-format on

// Exactly 0 at the start and exactly 1 at the end; the elastic and back eases overshoot in between.
// `progress` is clamped to 0..1, and NaN, which is what no time out of none gives, is the end. A
// number that names no ease is linear.
float Eased(Ease ease, float progress);

}  // namespace rivelane
