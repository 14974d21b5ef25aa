/*
 * Registers the push components and their enums with the reflection registry, as the push part of
 * DescribePlatform. Local reminders and the cloud side have a describer each, and neither relies
 * on the other. The strings are the script names, which need not match the C++ ones.
 */
#include "platform/describe.h"

#include "device/cloud.h"
#include "platform/push/firebase_init.h"
#include "platform/push/local_push_manager.h"
#include "platform/push/push_mnager.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Registry;

// The FromLua variants take the type as a plain int. Names must follow the parameter order of each
// method: minute is fourth in SetPush but fifth in SetPushFromLua, after imageUrl.
void DescribeLocalPush(Registry& registry) {
  registry.Class<LocalPushManager, Behaviour>("LocalPushManager")
      .Function("Get", LocalPushManager::Get)
      .Method("Init", &LocalPushManager::Init)
      .Method("Clear", &LocalPushManager::Clear)
      .Method("SetPush", &LocalPushManager::SetPush)
      .Names("type, title, body, minute, withoutSound")
      .Method("SetPushFromLua", &LocalPushManager::SetPushFromLua)
      .Names("type, title, body, imageUrl, minute, withoutSound")
      .Method("CancelPush", &LocalPushManager::CancelPush)
      .Names("type")
      .Method("CancelPushFromLua", &LocalPushManager::CancelPushFromLua)
      .Names("type");

  using enum LocalPushManager::TYPE;
  // These numbers double as notification ids, FREECHIP being 1. Renumbering would make CancelPush
  // miss a reminder scheduled under the old number.
  registry.Enum<LocalPushManager::TYPE>("LocalPushManager.TYPE",
                                        {{"UNKNOWN", UNKNOWN},
                                         {"FREECHIP", FREECHIP},
                                         {"TORVASPIN", TORVASPIN},
                                         {"TOURNAMENT_START", TOURNAMENT_START},
                                         {"TOURNAMENT_BEFORE3MIN", TOURNAMENT_BEFORE3MIN},
                                         {"MAX", MAX}});
}

void DescribeCloud(Registry& registry) {
  using enum DependencyStatus;
  registry.Enum<DependencyStatus>(
      "Device.DependencyStatus",
      {{"Available", Available}, {"Unavailable", Unavailable}, {"UpdateRequired", UpdateRequired}});
  // Registered without members, since its own methods are all private.
  registry.Class<FirebaseInit, Behaviour>("FirebaseInit");

  // The script name is "PushManager", unlike the class. The five functions are static, so scripts
  // need no instance. Get and PushKey are left out here; the token reaches scripts through
  // "App.UpdateUserPushInfo".
  registry.Class<PushMnager, Behaviour>("PushManager")
      .Function("UpdateUserPushInfo", PushMnager::UpdateUserPushInfo)
      .Function("SendUpdateUserPushInfo", PushMnager::SendUpdateUserPushInfo)
      .Function("SetRequestPermission", PushMnager::SetRequestPermission)
      .Function("NeedRequestPermission", PushMnager::NeedRequestPermission)
      .Function("GetFirebaseToken", PushMnager::GetFirebaseToken);
}

}  // namespace

void DescribePush(Registry& registry) {
  DescribeLocalPush(registry);
  DescribeCloud(registry);
}

}  // namespace rivelane
