/*
 * Schedules and cancels local notifications through the phone's service, using the TYPE value as
 * the id. Setting a reminder replaces the earlier one of its kind, and coming back to the game
 * cancels them all.
 */
#include "platform/push/local_push_manager.h"

#include "device/phone.h"

namespace rivelane {
namespace {

constexpr NotificationChannel kChannel{
    .id = "vqm_channel1",
    .name = "vqm_localpush",
    .description = "This is a notification",
    .importance = NotificationChannel::Importance::Low,
};

Notifications& Service() { return *Phone::Get().notifications; }

}  // namespace

void LocalPushManager::Init() {
  Service().Initialize();
  Clear();
}

void LocalPushManager::Clear() { Service().CancelAll(); }

void LocalPushManager::SetPush(TYPE type, const Text& title, const Text& body, double minute,
                               bool /*withoutSound*/) {
  // A time that cannot be had throws here, before the earlier notification is given up.
  const DateTime fire_time = DateTime::Now() + TimeSpan::FromMinutes(minute);
  // FREECHIP set at 12:00:00 with 1.5 minutes cancels id 1, then sends a new id 1 for 12:01:30.
  CancelPush(type);
  // Android 8 and later show no notification whose channel does not exist, so this precedes Send.
  Service().RegisterChannel(kChannel);
  Service().Send({.id = static_cast<int>(type),
                  .channel_id = std::string(kChannel.id),
                  .title = title.value_or(""),
                  .body = body.value_or(""),
                  .fire_time = fire_time});
}

void LocalPushManager::CancelPush(TYPE type) { Service().Cancel(static_cast<int>(type)); }

void LocalPushManager::OnPause(bool paused) {
  if (!paused) Clear();
}

}  // namespace rivelane
