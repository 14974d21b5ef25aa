/*
 * Shows the time, the battery level and the kind of network in labels found below its own object.
 * OnStart looks the parts up once and starts two endless coroutines, one for the clock and a
 * slower one for the device; OnEnable starts them again after the object was off.
 */
#include "ui/table/statusbar.h"

#include <fmt/format.h>

#include "base/date_time.h"
#include "base/numbers.h"
#include "device/phone.h"
#include "foundation/scene/go_helper.h"

namespace rivelane {
namespace {

constexpr float kTimeSeconds = 1;
constexpr float kDeviceSeconds = 5;

// A negative level gives an empty text. Otherwise the level is a share of one, cut down to whole
// percent: 0.876 reads 87%.
std::string BatteryText(float level) {
  return level < 0 ? "" : fmt::format("{}%", Truncate<int>(level * 100));
}

const char* NetworkText(NetworkKind network) {
  if (network == NetworkKind::None) return "";
  return network == NetworkKind::MobileData ? "LTE" : "WIFI";
}

// A part that is missing has been logged, and does not hold up the others.
void Show(Ref<TextGraphic> label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void Statusbar::OnStart() {
  signalIcon = GOHelper::FindObject(*this, "ContentSizeFilter/Icon_Signal");
  signalText = GOHelper::Find<TextGraphic>(*this, "ContentSizeFilter/Text_Signal");
  batteryIcon = GOHelper::FindObject(*this, "ContentSizeFilter/Icon_Battery");
  batteryText = GOHelper::Find<TextGraphic>(*this, "ContentSizeFilter/Text_Battery");
  timeText = GOHelper::Find<TextGraphic>(*this, "ContentSizeFilter/Text_Time");
  // Until this is set OnEnable does nothing, so the routines do not start before the labels have
  // been looked up.
  found_parts_ = true;
  StartRoutines();
}

// The routines end when the object is switched off, and the clock must not stand still after that.
void Statusbar::OnEnable() {
  if (found_parts_) StartRoutines();
}

void Statusbar::StartRoutines() {
  // Without this, a start while the routines still run would leave two of each.
  StopAllCoroutines();
  StartCoroutine(ShowTime());
  StartCoroutine(ShowDevice());
}

Routine Statusbar::ShowTime() {
  while (true) {
    Show(timeText, DateTime::Now().ToString("tt hh:mm"));
    co_yield WaitForSeconds(kTimeSeconds);
  }
}

Routine Statusbar::ShowDevice() {
  while (true) {
    const Hardware& hardware = *Phone::Get().hardware;
    // Read once per round, so that the text and the icon agree.
    const NetworkKind network = hardware.Network();
    Show(batteryText, BatteryText(hardware.BatteryLevel()));
    Show(signalText, NetworkText(network));
    if (signalIcon) signalIcon->SetActive(network != NetworkKind::None);
    co_yield WaitForSeconds(kDeviceSeconds);
  }
}

}  // namespace rivelane
