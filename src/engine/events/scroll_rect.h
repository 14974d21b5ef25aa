// The scroll view: a content rectangle that the pointer moves behind a smaller one. It hides
// nothing by itself; put a RectMask beside it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/events/event.h"
#include "engine/events/pointer_event.h"
#include "engine/layout/layout_controller.h"

namespace rivelane {

// What happens at the content's ends.
enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public LayoutController,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  // The anchored positions between which the content covers the view. Along an axis where it is too
  // small for that, both are where its pivot aligns it.
  struct Travel {
    bool operator==(const Travel&) const = default;

    Vector2 min{};
    Vector2 max{};
  };
  Travel GetTravel() const;

  // (0, 0) shows the content's bottom left corner and (1, 1) its top right; beyond its ends, this
  // goes beyond those. Setting it stops the movement. All throw without a content.
  Vector2 GetNormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float position) { MoveAlong(0, position); }
  float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float position) { MoveAlong(1, position); }

  // The content's, in units a second of real time.
  Vector2 GetVelocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity);

  bool IsDragging() const { return dragging_; }

  // With the seven steps of a layout controller, these are what a derived view can take over.
  virtual void StopMovement() { velocity_ = {0, 0}; }
  void OnScroll(const PointerEventData& event) override;
  void OnInitializePotentialDrag(const PointerEventData& event) override;
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

  void Rebuild(CanvasUpdate phase) override;

  Ref<Transform> content;
  Ref<Transform> viewport;  // None is its own rectangle.
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1F;  // Seconds in which most of a stretch is taken back.
  bool inertia = true;
  float decelerationRate = 0.135F;  // The share of its speed that the content has a second later.
  float scrollSensitivity = 1;      // Scales the wheel.

  // With the normalized position, in each frame in which the content has moved or been resized.
  Event<Vector2> onValueChanged;

 protected:
  // Whether this is a view that can move, and a pointer that may move it.
  bool Follows(const PointerEventData& event) const;
  // In the view's own space; nothing if that is seen edge on.
  std::optional<Vector2> PointInView(Vector2 screen_point) const;
  // The same for the pointer of a drag, as of the drag's beginning: a change of the screen's size,
  // which also changes its canvas, does not move it, so the content goes on from where it was.
  std::optional<Vector2> DraggedPointInView(const PointerEventData& event);

  // The content's anchored position when the drag began, moved by as much as anything else has
  // moved the content since: a list that grows at the end its pivot is on, or a script.
  Vector2 ContentStartPosition();
  // Sets it, along the axes that scroll.
  void MoveContentTo(Vector2 position);

  void OnDisable() override;

 private:
  void OnLateUpdate() override;

  Transform& View() const { return viewport ? *viewport : GetTransform(); }
  bool ScrollsAlong(int axis) const { return axis == 0 ? horizontal : vertical; }
  void MoveAlong(int axis, float normalized);
  void FollowOtherMoves();
  void MeasureDrag(float seconds);
  void Coast(float seconds);

  Vector2 velocity_{};

  bool dragging_ = false;
  Vector2 pointer_start_{};
  // What DraggedPointInView adds to PointInView, the screen's size for which it holds, and where it
  // last put the pointer.
  Vector2 drag_offset_{};
  Vector2 drag_screen_{};
  Vector2 dragged_point_{};
  Vector2 content_start_{};
  float resting_seconds_ = 0;
  // During a drag: where the view last put the content, and how far others have moved it since the
  // speed was last measured. Their moves are no part of the drag's speed.
  Vector2 placed_{};
  Vector2 moved_by_others_{};
  std::int64_t measured_frame_ = -1;

  // What the spring has left to take back along an axis, and where that left the content.
  struct Stretched {
    float place = 0;
    float end = 0;
    float stretch = 0;
  };
  std::array<std::optional<Stretched>, 2> stretched_;

  // As of the last frame.
  Vector2 last_position_{};
  std::optional<Travel> last_travel_;
};

}  // namespace rivelane
