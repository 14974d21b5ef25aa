/*
 * Turns a maintenance notice into three texts on a popup in the top layer. Open converts the
 * finish time to the player's local time, NoticeOf picks the text keys and the value for the type,
 * and Show writes them. The texts are computed once, when the popup opens, so the time left does
 * not count down.
 */
#include "ui/popups/maintenance_alarm_popup.h"

#include <optional>

#include "base/format.h"
#include "engine/events/button.h"
#include "ui/localization/localize_text_component.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_parts.h"

namespace rivelane {
namespace {

// A finish of 18:00 on the servers' clocks is 09:00 UTC.
constexpr TimeSpan kServersAheadOfUtc(9 * TimeSpan::kTicksPerHour);

struct TimeLeft {
  double above_minutes;
  int key;
};

// Must stay in descending order, since the first row that is exceeded wins.
constexpr TimeLeft kTimesLeft[] = {{60, 290}, {30, 300}, {10, 310}, {5, 320}};
constexpr int kAlmostOverKey = 330;

// The first two are text keys.
struct Notice {
  int message;
  int head;
  std::string value;
};

// The comparison is strict: 45 minutes gives 300, exactly 60 also gives 300, and 5 or less, even a
// time already past, gives kAlmostOverKey.
int KeyOfTimeLeft(TimeSpan left) {
  for (const TimeLeft& row : kTimesLeft) {
    if (left.TotalMinutes() > row.above_minutes) return row.key;
  }
  return kAlmostOverKey;
}

// The value for "R" is padded to two digits, so five past nine reads 09:05. An unknown type gives
// nullopt, and Open then leaves the template's texts as they are.
std::optional<Notice> NoticeOf(const std::string& type, DateTime finish, DateTime now) {
  if (type == "R") {
    return Notice{.message = 230,
                  .head = finish.Day() == now.Day() ? 12610 : 12620,
                  .value = Format("{0:00}:{1:00}", finish.Hour(), finish.Minute())};
  }
  if (type == "M") {
    return Notice{.message = 270,
                  .head = 280,
                  .value = LocalizeManager::GetText(KeyOfTimeLeft(finish - now))};
  }
  if (type == "C") return Notice{.message = 250, .head = 260, .value = ""};
  return std::nullopt;
}

// By way of a localized text, so that Arabic reads from right to left.
void Show(const Ref<Text>& label, const std::string& text) {
  GOHelper::AddOrGet<LocalizeTextComponent>(label)->SetText(text);
}

}  // namespace

Routine MaintenanceAlarmPopup::Open(std::string type, DateTime finishTime) {
  // Local time, because it is compared with DateTime::Now() and shown as a time of day.
  const DateTime finish =
      DateTime((finishTime - kServersAheadOfUtc).Ticks(), DateTimeKind::Utc).ToLocalTime();

  PopupParts parts(Popup::PushToTop("Popups/Popup_Maintenance_Alarm"));
  const auto ok = parts.Find<Button>("Button_OK");
  const auto message = parts.Find<Text>("Text_Message");
  const auto head = parts.Find<Text>("Group_Time/Text_Head");
  const auto value = parts.Find<Text>("Group_Time/Timer/Value_Time");
  const Ref<GameObject> popup = parts.Object();
  if (!popup) co_return;

  popup->GetComponent<LuaPopup>()->RefuseCloseFromESC();
  // For the other types the button gets no listener here.
  if (type == "R") ok->onClick.AddListener([popup] { Popup::Pop(popup); });
  if (const std::optional<Notice> notice = NoticeOf(type, finish, DateTime::Now())) {
    Show(message, LocalizeManager::GetText(notice->message));
    Show(head, LocalizeManager::GetText(notice->head));
    Show(value, notice->value);
  }
  co_yield Popup::Modal(popup);
}

}  // namespace rivelane
