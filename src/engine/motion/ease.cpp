#include "engine/motion/ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace rivelane {
namespace {

constexpr double kPi = std::numbers::pi;

template <int kExponent>
double Power(double k) {
  return std::pow(k, kExponent);
}

double Sinusoidal(double k) { return 1 - std::cos(k * kPi / 2); }

double Exponential(double k) { return std::exp2(10 * (k - 1)); }

double Circular(double k) { return 1 - std::sqrt(1 - k * k); }

double Elastic(double k) {
  constexpr double kPeriod = 0.3;
  return Exponential(k) * std::cos((k - 1) * 2 * kPi / kPeriod);
}

double Back(double k) {
  constexpr double kPull = 1.70158;  // Draws back by a tenth of the way.
  return k * k * ((kPull + 1) * k - kPull);
}

// A ball that is dropped and bounces three times, each a quarter as high, seen backwards. Time is
// counted in units of the drop.
double Bounce(double k) {
  struct Arc {
    double peak;
    double half_width;
  };
  constexpr Arc kArcs[] = {{0, 1}, {1.5, 0.5}, {2.25, 0.25}, {2.625, 0.125}};
  constexpr double kLength = 2.75;

  const double time = (1 - k) * kLength;
  for (const auto [peak, half_width] : kArcs) {
    if (time <= peak + half_width) return half_width * half_width - (time - peak) * (time - peak);
  }
  return 0;
}

// The "In" form of each family, in the order of Ease. The other two forms are mirror images of it.
constexpr double (*kFamilies[])(double) = {Power<2>,    Power<3>, Power<4>, Power<5>, Sinusoidal,
                                           Exponential, Circular, Elastic,  Back,     Bounce};
enum Form { kIn, kOut, kInOut, kFormCount };
static_assert(std::size(kFamilies) * kFormCount == static_cast<int>(Ease::BounceInOut));

}  // namespace

float Eased(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (!(progress < 1)) return 1;
  if (ease <= Ease::Linear || ease > Ease::BounceInOut) return progress;

  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / kFormCount];
  const double k = progress;
  switch (index % kFormCount) {
    case kIn: return in(k);
    case kOut: return 1 - in(1 - k);
    default: return k < 0.5 ? in(2 * k) / 2 : 1 - in(2 - 2 * k) / 2;
  }
}

}  // namespace rivelane
