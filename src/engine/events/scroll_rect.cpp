#include "engine/events/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/errors.h"
#include "engine/canvas/screen_space.h"
#include "engine/core/time.h"
#include "engine/drawing/screen.h"

namespace rivelane {
namespace {

constexpr float kWheelNotch = 60;  // In the content's units.
constexpr float kLeastSpeed = 5;   // Units a second; anything slower stands still.
constexpr float kLeastDistance = 0.1F;

// The speed of a drag is averaged over about this many seconds. A pointer that has rested for twice
// as long has none.
constexpr float kSpeedMemory = 0.05F;

// How far the content goes past its end for a pull of that length: half as far at first, and never
// by the whole view.
float Stretch(float pull, float view) { return pull / (2 + std::abs(pull) / view); }

// The inverse of Stretch, as far as there is one.
float PullFor(float stretch, float view) {
  constexpr float kLeastSlack = 0.01F;
  return 2 * stretch / std::max(kLeastSlack, 1 - std::abs(stretch) / view);
}

// A critically damped spring, solved exactly so that a long frame cannot upset it.
void SpringBack(float& stretch, float& speed, float elasticity, float seconds) {
  constexpr float kLeastElasticity = 0.001F;
  const float rate = 2 / std::max(kLeastElasticity, elasticity);
  const float drive = (speed + rate * stretch) * seconds;
  const float decay = std::exp(-rate * seconds);
  stretch = (stretch + drive) * decay;
  speed = (speed - rate * drive) * decay;
  if (std::abs(stretch) < kLeastDistance && std::abs(speed) < kLeastSpeed) stretch = speed = 0;
}

}  // namespace

ScrollRect::Travel ScrollRect::GetTravel() const {
  // All in the space of the content's parent. That is nearly always the view, and then there is no
  // rounding to keep a content at rest from being seen as such.
  const Transform& view = View();
  Vector2 view_min = view.GetRect().Min();
  Vector2 view_max = view.GetRect().Max();
  if (const Ref<Transform> parent = content->GetParent(); parent && parent.Get() != &view) {
    view_min = parent->InverseTransformPoint(view.TransformPoint({view_min, 0}));
    view_max = parent->InverseTransformPoint(view.TransformPoint({view_max, 0}));
  }

  const Vector2 scale = content->GetLocalScale();
  const Vector2 corner = content->GetRect().Min() * scale;
  const Vector2 opposite = content->GetRect().Max() * scale;
  Travel travel{view_max - content->AnchorPoint() - glm::max(corner, opposite),
                view_min - content->AnchorPoint() - glm::min(corner, opposite)};
  for (int axis = 0; axis < 2; ++axis) {
    if (travel.max[axis] - travel.min[axis] >= kLeastDistance) continue;
    travel.min[axis] = travel.max[axis] =
        std::lerp(travel.max[axis], travel.min[axis], content->GetPivot()[axis]);
  }
  return travel;
}

Vector2 ScrollRect::GetNormalizedPosition() const {
  const Travel travel = GetTravel();
  Vector2 position = travel.max - content->GetAnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    const float length = travel.max[axis] - travel.min[axis];
    position[axis] = length > 0 ? position[axis] / length : static_cast<float>(position[axis] > 0);
  }
  return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  MoveAlong(0, position.x);
  MoveAlong(1, position.y);
}

void ScrollRect::SetVelocity(Vector2 velocity) {
  if (!std::isfinite(glm::length(velocity))) throw ArgumentError("a velocity must be finite");
  velocity_ = velocity;
}

void ScrollRect::OnScroll(const PointerEventData& event) {
  if (!Follows(event)) return;
  Vector2 notches = event.scrollDelta;
  // Most mice have only the one wheel.
  if (!vertical && notches.x == 0) notches.x = -notches.y;

  Vector2 position = content->GetAnchoredPosition() - notches * kWheelNotch * scrollSensitivity;
  if (movementType != MovementType::Unrestricted) {
    const Travel travel = GetTravel();
    position = glm::clamp(position, travel.min, travel.max);
  }
  velocity_ = {0, 0};
  MoveContentTo(position);
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData& event) {
  if (Follows(event)) velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
  if (!Follows(event)) return;
  dragging_ = true;
  // The content follows the finger from the press, not from where its way became a drag.
  pointer_start_ = PointInView(event.pressPosition).value_or(Vector2(0));
  drag_offset_ = {0, 0};
  drag_screen_ = Screen::Size();
  dragged_point_ = PointInView(event.position).value_or(pointer_start_);
  content_start_ = placed_ = content->GetAnchoredPosition();
  moved_by_others_ = {0, 0};
  resting_seconds_ = 0;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
  if (!dragging_ || !Follows(event)) return;
  const std::optional<Vector2> pointer = DraggedPointInView(event);
  if (!pointer) return;

  const Travel travel = GetTravel();
  const Vector2 view = glm::max(View().GetRect().Size(), Vector2(1));
  const auto beyond_the_ends = [&](Vector2 position, float (*reshape)(float, float)) {
    const Vector2 inside = glm::clamp(position, travel.min, travel.max);
    const Vector2 excess = position - inside;
    return inside + Vector2(reshape(excess.x, view.x), reshape(excess.y, view.y));
  };

  const Vector2 way = *pointer - pointer_start_;
  const Vector2 start = ContentStartPosition();
  switch (movementType) {
    case MovementType::Elastic:
      // A content that was caught while it sprang back goes on from where it is.
      return MoveContentTo(beyond_the_ends(beyond_the_ends(start, PullFor) + way, Stretch));
    case MovementType::Clamped:
      return MoveContentTo(glm::clamp(start + way, travel.min, travel.max));
    default: return MoveContentTo(start + way);
  }
}

void ScrollRect::OnEndDrag(const PointerEventData& event) {
  if (event.button != PointerButton::Primary || !dragging_) return;
  // A quick flick may begin and end in one frame: the speed it leaves includes this frame's way.
  if (const float seconds = Time::UnscaledDeltaTime();
      content && seconds > 0 && measured_frame_ != Time::FrameCount()) {
    MeasureDrag(seconds);
  }
  dragging_ = false;
}

void ScrollRect::Rebuild(CanvasUpdate phase) {
  // A content that its layout has just shrunk is not drawn past its end even once.
  if (phase != CanvasUpdate::PostLayout || !content || movementType != MovementType::Clamped)
    return;
  const Travel travel = GetTravel();
  MoveContentTo(glm::clamp(content->GetAnchoredPosition(), travel.min, travel.max));
}

bool ScrollRect::Follows(const PointerEventData& event) const {
  return event.button == PointerButton::Primary && IsActiveAndEnabled() && content;
}

std::optional<Vector2> ScrollRect::PointInView(Vector2 screen_point) const {
  return ScreenPointToLocalPoint(View(), screen_point);
}

std::optional<Vector2> ScrollRect::DraggedPointInView(const PointerEventData& event) {
  if (Screen::Size() != drag_screen_) {
    // The step before this one, in the new layout, is where the last one left the pointer.
    if (const auto before = PointInView(event.position - event.delta)) {
      drag_offset_ = dragged_point_ - *before;
    }
    drag_screen_ = Screen::Size();
  }
  const std::optional<Vector2> point = PointInView(event.position);
  if (point) dragged_point_ = *point + drag_offset_;
  return point ? std::optional(dragged_point_) : std::nullopt;
}

Vector2 ScrollRect::ContentStartPosition() {
  FollowOtherMoves();
  return content_start_;
}

void ScrollRect::MoveContentTo(Vector2 position) {
  FollowOtherMoves();
  const Vector2 present = content->GetAnchoredPosition();
  content->SetAnchoredPosition(
      {horizontal ? position.x : present.x, vertical ? position.y : present.y});
  placed_ = content->GetAnchoredPosition();
}

void ScrollRect::OnDisable() {
  LayoutController::OnDisable();
  dragging_ = false;
  velocity_ = {0, 0};
}

void ScrollRect::OnLateUpdate() {
  if (!content) return;
  if (const float seconds = Time::UnscaledDeltaTime(); seconds > 0) {
    dragging_ ? MeasureDrag(seconds) : Coast(seconds);
  }

  const Vector2 position = content->GetAnchoredPosition();
  const Travel travel = GetTravel();
  if (position == last_position_ && travel == last_travel_) return;
  last_position_ = position;
  last_travel_ = travel;
  onValueChanged.Invoke(GetNormalizedPosition());
}

void ScrollRect::MoveAlong(int axis, float normalized) {
  const Travel travel = GetTravel();
  Vector2 position = content->GetAnchoredPosition();
  position[axis] = std::lerp(travel.max[axis], travel.min[axis], normalized);
  content->SetAnchoredPosition(position);
  velocity_[axis] = 0;
}

void ScrollRect::FollowOtherMoves() {
  if (!dragging_) return;
  const Vector2 moved = content->GetAnchoredPosition() - placed_;
  content_start_ += moved;
  moved_by_others_ += moved;
  placed_ = content->GetAnchoredPosition();
}

void ScrollRect::MeasureDrag(float seconds) {
  measured_frame_ = Time::FrameCount();
  FollowOtherMoves();
  const Vector2 way =
      content->GetAnchoredPosition() - last_position_ - std::exchange(moved_by_others_, {0, 0});
  resting_seconds_ = way == Vector2(0) ? resting_seconds_ + seconds : 0;
  velocity_ = glm::mix(way / seconds, velocity_, std::exp(-seconds / kSpeedMemory));
  if (resting_seconds_ >= 2 * kSpeedMemory) velocity_ = {0, 0};
}

void ScrollRect::Coast(float seconds) {
  const Travel travel = GetTravel();
  Vector2 position = content->GetAnchoredPosition();
  // Taken out, so that a movement which the transform refuses is not tried in every frame.
  Vector2 velocity = std::exchange(velocity_, {0, 0});

  for (int axis = 0; axis < 2; ++axis) {
    float& place = position[axis];
    float& speed = velocity[axis];
    const auto inside = [&] { return glm::clamp(place, travel.min[axis], travel.max[axis]); };

    // Far from the origin a place moves in steps coarser than what is left of a stretch, so the
    // spring keeps its own account, for as long as nothing else moves the content or its end.
    const float end = inside();
    std::optional<Stretched>& stretched = stretched_[axis];
    if (stretched && (stretched->place != place || stretched->end != end)) stretched.reset();

    if (!ScrollsAlong(axis)) {
      speed = 0;
    } else if (movementType == MovementType::Elastic && (place != end || stretched)) {
      float stretch = stretched ? stretched->stretch : place - end;
      SpringBack(stretch, speed, elasticity, seconds);
      place = end + stretch;
      stretched.reset();
      if (stretch != 0) stretched = Stretched{place, end, stretch};
    } else {
      speed *= inertia ? std::pow(std::clamp(decelerationRate, 0.0F, 1.0F), seconds) : 0;
      if (!(std::abs(speed) >= kLeastSpeed)) speed = 0;
      place += speed * seconds;
      if (movementType == MovementType::Clamped && place != inside()) {
        place = inside();
        speed = 0;
      }
    }
  }
  if (position != content->GetAnchoredPosition()) content->SetAnchoredPosition(position);
  velocity_ = velocity;
}

}  // namespace rivelane
