/*
 * Tears the running game down for a soft restart, tests points and corners against a rectangle on
 * the screen, and asks the system for the advertising identity. That answer may come on another
 * thread, so it is posted to the main thread before it touches the static fields, which have no
 * lock.
 */
#include "platform/platform_util.h"

#include <algorithm>

#include "base/errors.h"
#include "device/phone.h"
#include "engine/canvas/screen_space.h"
#include "engine/core/application.h"
#include "engine/scene/scene.h"
#include "foundation/assets/asset_bundles.h"
#include "foundation/debug.h"
#include "foundation/messenger.h"
#include "foundation/scene/object_pool.h"
#include "host/app.h"
#include "host/lua.h"
#include "host/network/socket.h"
#include "platform/on_main_thread.h"

namespace rivelane {

// Subscriptions, connection and host routines go before Lua, which they could otherwise still
// call. Scene::Load takes effect at the end of the frame, so the bundles are cleared before the
// new scene starts.
void PlatformUtil::RestartApp() {
  ObjectPool::Clear();
  Messenger::Global().Clear();
  Socket::Close();
  App::Close();
  Lua::Close();
  Scene::Load("Main");
  AssetBundles::Clear();
}

void PlatformUtil::AppQuit() { Application::Quit(); }

bool PlatformUtil::PtInRectTransform(const Transform& rt, Vector2 pos) {
  return RectangleContainsScreenPoint(rt, pos);
}

// Counts corners, not overlap: a target that surrounds the view on all sides has no corner in it
// and gives false.
bool PlatformUtil::IsRectTransformInRectTransform(const Transform& rtTarget,
                                                  const Transform& rtView, int iCount) {
  if (iCount <= 0) throw ArgumentError("반드시 icount는 1이상이여야 한다.!");
  const auto is_in_view = [&](Vector3 corner) {
    return PtInRectTransform(rtView, WorldToScreen(Vector2(corner)));
  };
  return std::ranges::count_if(rtTarget.GetWorldCorners(), is_in_view) >= iCount;
}

void PlatformUtil::RequestAdvertisingIdentifier() {
  if (!AdvertisingID.empty()) return;

  // The call site is captured now, so that the later log line points to this request and not to
  // the callback.
  const auto store = [site = CallSite::Here()](const AdvertisingIdentity& identity) {
    AdvertisingID = identity.id;
    IsAdvertisingEnable = identity.tracking_enabled;
    Debug::Log(Format("enabled: {0}, error: {1}", identity.tracking_enabled, identity.error), site);
  };
  if (Phone::Get().hardware->RequestAdvertisingIdentity(OnMainThread(store))) return;

  IsAdvertisingEnable = false;
  Debug::Log("PlatformUtil", CallSite::Here("RequestAdvertisingIdentifierAsync Failed"));
}

}  // namespace rivelane
