// The gauge of the six-day free-chip streak. Scripts call Init once, and then drive it.
#pragma once

#include <array>

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace rivelane {

class DailyStreakComponent final : public Behaviour {
 public:
  static constexpr int kDays = 6;

  // Finds the gauge's parts, and writes the scripts' bonus rate on each day.
  void Init(bool showTipBG);
  // `streak` is today's day, counted from 1.
  void Set(int streak);
  // Runs a marker from that day to the last, ticking off the days that it passes.
  Routine ShowFull(int from);

 private:
  // One day, which shows one of its three looks.
  struct Item {
    void Idle() const { Show(idle); }
    void Today() const { Show(today); }
    void Done() const { Show(done); }
    void Show(Ref<GameObject> look) const;

    Ref<Transform> root;
    Ref<GameObject> idle;
    Ref<GameObject> today;
    Ref<GameObject> done;
  };

  void MarkDone(int days);

  std::array<Item, kDays> items;
  Ref<Transform> moveItem;
};

}  // namespace rivelane
