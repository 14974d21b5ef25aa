/*
 * Measures a name against its box and, if it is to move, shifts it sideways each frame between two
 * turning points. Set chooses the layout and the points, and OnUpdate acts on what Set left in the
 * shared fields. The template's layout is saved once, before the first change to it, so that a
 * name that may stand still gets it back.
 */
#include "ui/text/name_text_roller.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "ui/localization/show_literal.h"

namespace rivelane {
namespace {

constexpr float kSpeed = 20;  // Units a second.
// A name narrower than so many boxes sways about the centre, in a room of so many of its own
// widths.
constexpr float kSwayRoom = 1.5F;

}  // namespace

void NameTextRoller::Set(const std::string& name) {
  Initialize();
  ShowLiteral(text, name);

  const float size = GetTransform().GetSizeDelta().x;
  const float width = text->GetPreferredWidth();
  rolling = isMovingAlways || width >= size;
  if (!rolling) {
    Align(oriAlignment, oriAnchorMin.x, oriAnchorMax.x, oriPivot.x);
    text->GetTransform().SetAnchoredPosition(oriPosition);
    return;
  }

  text->SetHorizontalOverflow(HorizontalOverflow::Overflow);
  text->SetVerticalOverflow(VerticalOverflow::Overflow);
  // In a box of 100, a name of 120 sways between -30 and 30, while one of 200 starts at the left
  // edge and goes to -100, where its right end meets the box's.
  if (width < kSwayRoom * size) {
    Align(Alignment::MiddleCenter, 0.5F, 0.5F, 0.5F);
    right_turn_ = (kSwayRoom * width - width) / 2;
    left_turn_ = -right_turn_;
  } else {
    Align(Alignment::MiddleLeft, 0, 0, 0);
    right_turn_ = 0;
    left_turn_ = size - width;
  }
}

void NameTextRoller::OnUpdate() {
  if (!rolling || !text) return;
  Vector2 position = text->GetTransform().GetAnchoredPosition();
  position.x += Time::DeltaTime() * (reverse ? kSpeed : -kSpeed);
  // A position left over from an earlier name needs no reset, because beyond either point the
  // direction comes out inward.
  reverse = reverse ? position.x <= right_turn_ : position.x < left_turn_;
  text->GetTransform().SetAnchoredPosition(position);
}

void NameTextRoller::Initialize() {
  if (std::exchange(isInit, true)) return;
  text = GetGameObject().GetComponentInChildren<Text>();
  if (!text) return;

  const Transform& transform = text->GetTransform();
  oriPosition = transform.GetAnchoredPosition();
  oriAnchorMin = transform.GetAnchorMin();
  oriAnchorMax = transform.GetAnchorMax();
  oriPivot = transform.GetPivot();
  oriAlignment = text->GetAlignment();
}

void NameTextRoller::Align(Alignment alignment, float anchor_min_x, float anchor_max_x,
                           float pivot_x) {
  text->SetAlignment(alignment);
  Transform& transform = text->GetTransform();
  transform.SetAnchorMin({anchor_min_x, oriAnchorMin.y});
  transform.SetAnchorMax({anchor_max_x, oriAnchorMax.y});
  transform.SetPivot({pivot_x, oriPivot.y});
}

}  // namespace rivelane
