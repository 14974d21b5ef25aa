// A ticker: the texts below it stand in a column, which brings the next one to the top every four
// seconds. It goes on while it is disabled, and starts over when the language changes.
#pragma once

#include <vector>

#include "engine/text/text.h"
#include "foundation/routines/coroutine_ex.h"
#include "ui/localization/language_follower.h"

namespace rivelane {

class VerticalTextRoller final : public LanguageFollower {
 private:
  struct Line {
    Ref<Transform> transform;
    float height = 0;
  };

  void OnStart() override { FollowLanguage(); }
  void ApplyLanguage() override;

  Routine Run(std::vector<Ref<Text>> texts);
  void Stack(const std::vector<Ref<Text>>& texts);
  bool CanRoll();

  std::vector<Line> lines_;  // The top one first.
  Shared<CoroutineEx> RunCoroutine;
};

}  // namespace rivelane
