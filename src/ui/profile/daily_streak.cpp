/*
 * Drives a row of day markers that each show one of three looks. Init has to run first, since it
 * finds the objects that the other methods switch on and off. Set paints a fixed state, while
 * ShowFull animates up to the last day over several frames and finishes through Set.
 */
#include "ui/profile/daily_streak.h"

#include <cmath>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/numbers.h"
#include "engine/core/time.h"
#include "engine/motion/ease.h"
#include "engine/text/text.h"
#include "foundation/scene/go_helper.h"
#include "host/lua.h"
#include "ui/localization/localize_manager.h"

namespace rivelane {
namespace {

constexpr float kSecondsPerDay = 0.1F;

// Throws if the scripts answer with anything but a number. A fraction is cut off, so 12.9 reads
// 12%, or %12 in Arabic.
std::string RateText(int day) {
  constexpr std::string_view kSource = "FreeChipData.GetFreeChipDailyStreakBonusRate";
  const Value answer = Lua::Call(kSource, day);
  if (answer.GetKind() != reflect::Kind::Integer && answer.GetKind() != reflect::Kind::Number) {
    throw InvalidCastError(fmt::format("{} gave {} for day {}, expected a number", kSource,
                                       reflect::Phrase(answer), day));
  }
  const int rate = Truncate<int>(answer.As<double>());
  return LocalizeManager::CurrentLanguage() == Language::Arabic ? fmt::format("%{}", rate)
                                                                : fmt::format("{}%", rate);
}

// A missing look gives null, which Show skips, and a look without its text is still used.
Ref<GameObject> LookWithRate(Ref<Transform> day, std::string_view name, const std::string& rate) {
  const Ref<GameObject> look = GOHelper::FindObject(day, name);
  if (!look) return nullptr;
  if (const auto text = GOHelper::Get<TextGraphic>(look, "Text_Value")) text->SetText(rate);
  return look;
}

}  // namespace

void DailyStreakComponent::Item::Show(Ref<GameObject> look) const {
  for (const Ref<GameObject>& one : {idle, today, done}) {
    if (one) one->SetActive(one == look);
  }
}

void DailyStreakComponent::Init(bool showTipBG) {
  const Ref<Transform> self = GetTransform();  // The scripts may destroy it when they are asked.
  for (int day = 1; day <= kDays; ++day) {
    const Ref<Transform> root = GOHelper::Find(self, fmt::format("Gauge/{}", day), true);
    // A day that is not found keeps an empty item. Set tolerates that, but ShowFull needs the root
    // of its first day and of the last.
    if (!root) continue;
    const std::string rate = RateText(day);
    items[day - 1] = {root, LookWithRate(root, "0_Idle", rate), LookWithRate(root, "1_Today", rate),
                      LookWithRate(root, "2_Done", rate)};
  }
  moveItem = GOHelper::Find(self, "Gauge/Ico_item", true);
  GOHelper::SetActive(moveItem, false);
  if (!showTipBG) GOHelper::SetActive(GOHelper::Find(self, "Tip_BG", true), false);
}

// A streak of 3 shows days 1 and 2 as done, 3 as today and 4 to 6 as idle. With 0 all are idle,
// and with 7 all are done.
void DailyStreakComponent::Set(int streak) {
  for (int day = 1; const Item& item : items) {
    if (day < streak) {
      item.Done();
    } else if (day == streak) {
      item.Today();
    } else {
      item.Idle();
    }
    ++day;
  }
}

Routine DailyStreakComponent::ShowFull(int from) {
  // Checked before from is used as an index.
  if (from < 1 || from > kDays) throw OutOfRangeError(fmt::format("there is no day {}", from));
  const Item& last = items.back();
  const Vector2 start = items[from - 1].root->GetAnchoredPosition();
  const Vector2 end = last.root->GetAnchoredPosition();
  // From day 1 this is 6 * 0.1 = 0.6 seconds, and from day 6 it is 0.1.
  const float duration = static_cast<float>(kDays - from + 1) * kSecondsPerDay;

  MarkDone(from);
  moveItem->SetAnchoredPosition(start);
  // The last day is hidden while the marker travels to its place, and is switched on again at the
  // end.
  GOHelper::SetActive(last.root, false);
  GOHelper::SetActive(moveItem, true);

  for (float elapsed = Time::DeltaTime(); elapsed < duration;) {
    const float progress = elapsed / duration;
    // Truncated, so a day is ticked only when it is reached: halfway from 3 to 6 is 4.5, which
    // marks 4. The days advance linearly, while the marker's position is eased.
    MarkDone(Truncate<int>(std::lerp(from, kDays, progress)));
    moveItem->SetAnchoredPosition(start + (end - start) * Eased(Ease::CubicInOut, progress));
    co_yield kNextFrame;
    elapsed += Time::DeltaTime();
  }

  GOHelper::SetActive(moveItem, false);
  GOHelper::SetActive(last.root, true);
  // Replaces the running marks: days 1 to 5 stay done, and the last shows as today.
  Set(kDays);
}

// All of them, since a slow frame can carry the marker past several.
void DailyStreakComponent::MarkDone(int days) {
  for (int day = 1; const Item& item : items) day++ <= days ? item.Done() : item.Idle();
}

}  // namespace rivelane
