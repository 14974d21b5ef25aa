// Components that look after the size of their own rectangle.
#pragma once

#include "engine/layout/layout_group.h"
#include "engine/scene/behaviour.h"

namespace rivelane {

// Lays out its object as it starts, and has a horizontal group on it look again a moment later,
// when the children have what they show.
class LayoutRebuilder : public Behaviour {
 protected:
  void OnStart() override;
  // Switching the object off ends the wait, which must not leave the group off for good.
  void OnDisable() override { WakeGroup(); }

 private:
  Routine WakeGroupSoon();
  void WakeGroup();

  Ref<HorizontalLayoutGroup> resting_group_;
};

// Keeps its rectangle's proportions: one side leads, and the other follows.
class ImageScaler : public Behaviour {
 public:
  enum class Type { Free, BaseOnWidth, BaseOnHeight };

  Type type = Type::BaseOnHeight;

 protected:
  void OnCreate() override { RememberSize(); }
  void OnEnable() override { RememberSize(); }

 private:
  void OnLateUpdate() override;

  void RememberSize();

  Vector2 size_{};
};

}  // namespace rivelane
