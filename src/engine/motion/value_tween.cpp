/*
 * Moves one vector property of a transform along a route of points. Measure gives each point a
 * mark from 0 to 1 by its distance along the route; Show finds the leg that a progress falls in
 * and writes the point between its ends. The route gets its start either in Begin or earlier in
 * From, and filled marks show that this has happened.
 */
#include "engine/motion/value_tween.h"

#include <algorithm>
#include <utility>

#include "base/errors.h"

namespace rivelane {
namespace {

struct Accessors {
  Vector3 (Transform::*get)() const;
  void (Transform::*set)(Vector3);
};

// In the order of TweenProperty.
constexpr Accessors kAccessors[] = {
    {&Transform::GetLocalPosition, &Transform::SetLocalPosition},
    {&Transform::GetAnchoredPosition3D, &Transform::SetAnchoredPosition3D},
    {&Transform::GetPosition, &Transform::SetPosition},
    {&Transform::GetLocalScale, &Transform::SetLocalScale},
};

bool IsFinite(Vector3 point) { return !glm::any(glm::isnan(point) || glm::isinf(point)); }

}  // namespace

ValueTween::ValueTween(Transform& target, TweenProperty property, Axes axes,
                       std::vector<Vector3> waypoints, float duration)
    : TweenBase(duration, Ease::QuadraticOut),
      target_(target),
      property_(property),
      axes_(axes),
      route_(std::move(waypoints)) {
  // The property indexes kAccessors in Read and Write. A negative value becomes a huge one in the
  // cast, so one comparison covers both ends.
  if (static_cast<std::size_t>(property) >= std::size(kAccessors)) {
    throw ArgumentError("a tween has no such property");
  }
  if (route_.empty() || !std::ranges::all_of(route_, IsFinite)) {
    throw ArgumentError("a tween needs an end, in finite numbers");
  }
}

// With the value at 5 and an end of 2, the route becomes 2, 5; if relative, it becomes 7, 5.
// Waypoints are passed in reverse.
Shared<ValueTween> ValueTween::From(bool relative) {
  if (IsAlive() && target_) {
    if (!marks_.empty()) throw Error("the tween's start has already been fixed");
    const Vector3 current = Read();
    std::ranges::reverse(route_);
    for (Vector3& point : route_) point += relative ? current : Vector3(0);
    route_.push_back(current);
    // Filling the marks here makes Begin return early, so no second start is inserted.
    Measure();
    Write(route_.front());
  }
  return std::static_pointer_cast<ValueTween>(shared_from_this());
}

void ValueTween::Begin() {
  if (!marks_.empty()) return;
  route_.insert(route_.begin(), Read());
  Measure();
}

void ValueTween::Measure() {
  // On one axis, a route of 0, 3, 4 gives distances 0, 3, 4 and so marks 0, 0.75, 1.
  marks_ = {0};
  for (std::size_t i = 1; i < route_.size(); ++i) {
    // No leg is without length, so that there is always something to divide by.
    constexpr double kShortestLeg = 1e-6;
    // Axes left alone add no length, or they would distort the speed.
    const glm::dvec3 leg = (glm::dvec3(route_[i]) - glm::dvec3(route_[i - 1])) * glm::dvec3(axes_);
    marks_.push_back(marks_.back() + std::max(glm::length(leg), kShortestLeg));
  }
  const double length = marks_.back();
  for (double& mark : marks_) mark /= length;
}

void ValueTween::Show(float progress) {
  // Counts the marks at or below the progress. With marks 0, 0.75, 1 and progress 0.8 it is 2, so
  // the leg is the second and the share 0.2.
  const auto passed = std::ranges::upper_bound(marks_, progress) - marks_.begin();
  // An ease that overshoots carries on along the first or the last leg.
  const auto to = std::clamp<std::ptrdiff_t>(passed, 1, std::ssize(marks_) - 1);
  const double span = marks_[to] - marks_[to - 1];
  const double share = span > 0 ? (progress - marks_[to - 1]) / span : 1;
  Write(glm::mix(glm::dvec3(route_[to - 1]), glm::dvec3(route_[to]), share));

  // Index 0 is the start, which is not reported. A step that passes several waypoints reports each
  // in turn, and a step back reports none.
  const int reached = std::max(static_cast<int>(passed) - 1, 0);
  for (int index = std::exchange(reached_, reached) + 1; index <= reached; ++index) {
    if (!ReportWaypoint(index)) return;
  }
}

// Needs a route that already has its start; before that, the front is a waypoint.
void ValueTween::Undo() {
  reached_ = 0;
  Write(route_.front());
}

Vector3 ValueTween::Read() const {
  return (*target_.*kAccessors[static_cast<int>(property_)].get)();
}

// Reads the present value first, so that unselected axes are written back as they are.
void ValueTween::Write(Vector3 value) const {
  (*target_.*kAccessors[static_cast<int>(property_)].set)(glm::mix(Read(), value, axes_));
}

}  // namespace rivelane
