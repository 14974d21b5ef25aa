/*
 * Runs a column of texts as a coroutine that rests, lifts every line by the same distance, then
 * puts the line that left the top under the last. ApplyLanguage starts it and replaces it on each
 * change, with the texts found and measured afresh. The coroutine and ApplyLanguage share lines_,
 * so the old run is stopped before its lines are touched.
 */
#include "ui/text/vertical_text_roller.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "engine/scene/game_object.h"

namespace rivelane {
namespace {

constexpr float kSpacing = 20;

// In seconds.
constexpr float kRest = 4;
constexpr float kRise = 0.5F;
constexpr float kRiseAndSettle = 0.6F;

}  // namespace

void VerticalTextRoller::ApplyLanguage() {
  if (RunCoroutine) RunCoroutine->Stop();
  // A rise that is under way would carry the new column off.
  for (const Line& line : lines_) {
    if (line.transform) Tweens::Kill(*line.transform);
  }
  RunCoroutine = CoroutineExHelper::Start(Run(GetGameObject().GetComponentsInChildren<Text>()));
}

Routine VerticalTextRoller::Run(std::vector<Ref<Text>> texts) {
  co_yield kNextFrame;  // By then the texts are in the new language.
  Stack(texts);

  for (;;) {
    co_yield WaitForSecondsRealtime(kRest);
    if (!CanRoll()) co_return;
    // With lines at 0, -50 and -100, each rises by 50, which brings the second to 0.
    const float second = lines_[1].transform->GetAnchoredPosition().y;
    for (const Line& line : lines_) {
      Tweens::MoveAnchoredY(*line.transform, line.transform->GetAnchoredPosition().y - second,
                            kRise);
    }

    // Longer than the rise, since the new place of the front line is reckoned from where the last
    // one came to rest.
    co_yield WaitForSeconds(kRiseAndSettle);
    if (!CanRoll()) co_return;
    const Line& last = lines_.back();
    lines_.front().transform->SetAnchoredPosition(last.transform->GetAnchoredPosition() -
                                                  Vector2(0, last.height + kSpacing));
    std::ranges::rotate(lines_, lines_.begin() + 1);
  }
}

void VerticalTextRoller::Stack(const std::vector<Ref<Text>>& texts) {
  lines_.clear();
  float y = 0;
  for (const Ref<Text>& text : texts) {
    if (!text) continue;
    text->GetTransform().SetAnchoredPosition({0, y});
    lines_.push_back({text->GetTransform(), text->GetPreferredHeight()});
    y -= lines_.back().height + kSpacing;
  }
}

// Called after every wait, as lines may have been destroyed meanwhile; the code that follows needs
// a second line.
bool VerticalTextRoller::CanRoll() {
  std::erase_if(lines_, [](const Line& line) { return !line.transform; });
  return lines_.size() >= 2;
}

}  // namespace rivelane
