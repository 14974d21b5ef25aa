/*
 * Describes the web build's classes to the scripts: the bridge to the page, the Firebase sign-in
 * and the store. DescribeWebBuild runs one helper for each. Result receivers are registered in two
 * places: as static functions on WebGLFirebaseAuth and WebGLStore, and as methods on the
 * behaviours FirebaseAuthHandler and XsollaHandler. For the sign-in, the methods lead to the same
 * static receivers as the functions. State that scripts read, such as uid or pendingItems, is
 * exposed as static fields.
 */
#include "platform/describe.h"

#include "platform/web/web_gl_firebase_auth.h"
#include "platform/web/web_gl_store.h"
#include "platform/web/web_gl_utils.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Registry;

void DescribePageBridge(Registry& registry) {
  // Every entry is a static function, so scripts need no object. Names belongs to the function
  // just before it, so the two must stay together when entries are moved.
  registry.Class<WebGLUtils>("WebGLUtils")
      .Function("OpenURL", WebGLUtils::OpenURL)
      .Names("url")
      .Function("GetURL", WebGLUtils::GetURL)
      .Function("SetUserID", WebGLUtils::SetUserID)
      .Names("idStr")
      .Function("SetFBID", WebGLUtils::SetFBID)
      .Names("fbID")
      .Function("SendMessage", WebGLUtils::SendMessage)
      .Names("message")
      .Function("InitAdjust", WebGLUtils::InitAdjust)
      .Names("env")
      .Function("TrackAdjustEvent", WebGLUtils::TrackAdjustEvent)
      .Names("token")
      .Function("TrackAdjustRevenue", WebGLUtils::TrackAdjustRevenue)
      .Names("token, price")
      .Function("TrackFBEvent", WebGLUtils::TrackFBEvent)
      .Names("eventName, valueToSum")
      .Function("clipboard_write", WebGLUtils::clipboard_write)
      .Names("a");
}

// Makes a method out of a static receiver: the handler object comes first, as a method needs, and
// is ignored, while the page's result is passed on. The receiver is a template argument, so the
// lambda captures nothing and each receiver gets a forwarder of its own.
template <auto Receiver>
constexpr auto kForward =
    [](FirebaseAuthHandler&, const WebGLFirebaseAuth::PageResult& result) { Receiver(result); };

void DescribeWebSignIn(Registry& registry) {
  using Auth = WebGLFirebaseAuth;
  // Kept in a variable, like the handler below, since the loop adds more functions to both.
  auto auth = registry.Class<Auth>("WebGLFirebaseAuth");
  auth.Function("Reset", Auth::Reset)
      .Function("TryInit", Auth::TryInit)
      .Function("TrySessionLogin", Auth::TrySessionLogin)
      .Function("TrySocialLogin", Auth::TrySocialLogin)
      .Names("social")
      .Function("TrySocialSideLogin", Auth::TrySocialSideLogin)
      .Names("social")
      .Function("SignOut", Auth::SignOut)
      .Function("SideSignOut", Auth::SideSignOut)
      .Function("SocialSideLoginOK", Auth::SocialSideLoginOK)
      .Names("result")
      .StaticField("initialized", &Auth::initialized)
      .StaticField("PROVIDER_ID_STR", &Auth::PROVIDER_ID_STR)
      .StaticField("curProviderId", &Auth::curProviderId)
      .StaticField("sideProviderId", &Auth::sideProviderId)
      .StaticField("uid", &Auth::uid)
      .StaticField("sideUid", &Auth::sideUid)
      .StaticField("FBNick", &Auth::FBNick)
      .StaticField("FBPotoURL", &Auth::FBPotoURL)
      .StaticField("FBAccessToken", &Auth::FBAccessToken)
      .StaticField("FBSideAccessToken", &Auth::FBSideAccessToken);

  auto handler = registry.Class<FirebaseAuthHandler, Behaviour>("FirebaseAuthHandler");
  // The method and the static function of the same name run the same code, so it makes no
  // difference which of the two is called.
  handler.Method("SocialSideLoginOK", kForward<Auth::SocialSideLoginOK>).Names("result");
  // Each name in kIgnoredResults is accepted in both places and led to Ignore. A name added to
  // that list is therefore registered without a change here.
  for (const char* result : Auth::kIgnoredResults) {
    auth.Function(result, Auth::Ignore).Names("result");
    handler.Method(result, kForward<Auth::Ignore>).Names("result");
  }

  using enum Auth::PROVIDER_ID_ENUM;
  registry.Enum<Auth::PROVIDER_ID_ENUM>(
      "WebGLFirebaseAuth.PROVIDER_ID_ENUM",
      {{"None", None}, {"Facebook", Facebook}, {"Apple", Apple}, {"Google", Google}});
}

void DescribeWebStore(Registry& registry) {
  using Items = InventoryItem::Items;
  // The constructor without arguments lets scripts make an item of their own and then fill in its
  // fields.
  registry.Class<Items>("InventoryItem.Items")
      .Record()
      .Constructor<>()
      .Field("sku", &Items::sku)
      .Field("name", &Items::name)
      .Field("description", &Items::description)
      .Field("type", &Items::type)
      .Field("virtual_item_type", &Items::virtual_item_type)
      .Field("attributes", &Items::attributes)
      .Field("shop_product_id", &Items::shop_product_id)
      .Field("checkFlag", &Items::checkFlag)
      .Field("groups", &Items::groups)
      .Field("image_url", &Items::image_url)
      .Field("quantity", &Items::quantity)
      .Field("remaining_uses", &Items::remaining_uses)
      .Field("instance_id", &Items::instance_id);

  // The static fields are given by address, so scripts and C++ work on one copy of
  // UserInventoryItems and pendingItems.
  registry.Class<WebGLStore>("WebGLStore")
      .Function("Initialize", WebGLStore::Initialize)
      .Names("uid, nick, callback")
      .Function("Purchase", WebGLStore::Purchase)
      .Names("sku, json, callback")
      .Function("Logout", WebGLStore::Logout)
      .Function("OnPayStationOK", WebGLStore::OnPayStationOK)
      .Names("result")
      .Function("OnPayStationFall", WebGLStore::OnPayStationFall)
      .Names("result")
      .Function("TryInventory", WebGLStore::TryInventory)
      .Names("callback(success)")
      .Function("AllConsume", WebGLStore::AllConsume)
      .Names("callback(success)")
      .Function("TryConsumeItem", WebGLStore::TryConsumeItem)
      .Names("pidOrSku, callback(success)")
      .Function("ItemCount", WebGLStore::ItemCount)
      .Function("GetItemIndex", WebGLStore::GetItemIndex)
      .Names("index")
      .Function("GetRecoverItem", WebGLStore::GetRecoverItem)
      .Names("pid")
      .StaticField("mb", &WebGLStore::mb)
      .StaticField("UserInventoryItems", &WebGLStore::UserInventoryItems)
      .StaticField("pendingItems", &WebGLStore::pendingItems);

  // These are members of the behaviour itself, so they are registered directly, without a
  // forwarder as in the sign-in.
  registry.Class<XsollaHandler, Behaviour>("XsollaHandler")
      .Method("OnPayStationOK", &XsollaHandler::OnPayStationOK)
      .Names("result")
      .Method("OnPayStationFall", &XsollaHandler::OnPayStationFall)
      .Names("result");
}

}  // namespace

void DescribeWebBuild(Registry& registry) {
  DescribePageBridge(registry);
  DescribeWebSignIn(registry);
  DescribeWebStore(registry);
}

}  // namespace rivelane
