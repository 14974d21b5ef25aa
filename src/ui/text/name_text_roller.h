// Shows a name in the first text below it, gliding to and fro so that all of it can be read in a
// box that is too small.
#pragma once

#include <string>

#include "engine/text/text.h"

namespace rivelane {

class NameTextRoller final : public Behaviour {
 public:
  // Throws NullReferenceError if there is no text below it.
  void Set(const std::string& name);

  // Off, a name that fits stands still, laid out as the template has it.
  bool isMovingAlways = true;

 private:
  void OnCreate() override { Initialize(); }
  void OnUpdate() override;

  void Initialize();
  void Align(Alignment alignment, float anchor_min_x, float anchor_max_x, float pivot_x);

  Ref<Text> text;
  bool isInit = false;

  Vector2 oriPosition{0};
  Vector2 oriAnchorMin{0};
  Vector2 oriAnchorMax{0};
  Vector2 oriPivot{0};
  Alignment oriAlignment = Alignment::UpperLeft;

  bool rolling = false;
  bool reverse = false;  // It is on its way to the right.
  // The anchored x beyond which it turns round.
  float left_turn_ = 0;
  float right_turn_ = 0;
};

}  // namespace rivelane
