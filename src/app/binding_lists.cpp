#include "app/binding_lists.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "app/helpers/describe.h"
#include "app/start_up/describe.h"
#include "app/system_types/describe.h"
#include "base/errors.h"
#include "device/describe.h"
#include "engine/describe.h"
#include "foundation/describe.h"
#include "hand/describe.h"
#include "host/describe.h"
#include "platform/describe.h"
#include "reflect/registry.h"
#include "script/protobuf/describe.h"
#include "ui/describe.h"

namespace rivelane {
namespace {

// Whatever is described under one of these is registered without being listed.
constexpr std::string_view kLayers[] = {"Engine.", "System.", "Web.", "Device."};

// clang-format off
constexpr std::string_view kCustom[] = {
    // Collections
    "ListInt", "ListString", "ListLong", "ListULong",
    "Dictionary_Int_String", "Dictionary_String_String", "Dictionary_Int_Int",

    // Foundation
    "AnimationHelper", "RectTransformHelper", "SafeScreenSize",
    "TimeUtils", "Sound", "AudioLayer", "AudioType",

    // Application host
    "Ostrand.App", "Ostrand.StartUp",
    "Ostrand.Assets", "Ostrand.AssetBundles",
    "Long", "ULong", "Ostrand.NumberHelper", "Bridge.HandValue", "Bridge.Bit32",
    "Ostrand.Config", "Ostrand.Config.ErrorType", "Ostrand.Login", "Ostrand.Login.ErrorType",
    "Ostrand.Socket", "Ostrand.HTTP", "Bridge.HTTP", "Bridge.Cache", "TextureDownloader",
    "Bridge.Base64", "Bridge.UTF8", "Bridge.GZip", "Bridge.LocalStorage", "Bridge.TimeUtils",
    "Bridge.AbbrevationUtility", "Bridge.LuaString", "Bridge.Helpers", "Bridge.TweenOps",

    // Hand evaluation
    "HoldemHand", "HandTypes", "HandType",

    // User interface
    "LuaInfinityScroll", "LuaInfinityScrollCell", "InfinityScroll_LuaData", "Easing",
    "HomeChildScrollRect", "ScrollRectSynchronizer", "Bridge.LuaScrollRect", "Bridge.Delegates",
    "CashGameScrollSnap", "SitandGoScrollSnap",
    "Ostrand.LocalizeManager", "LocalizeOrdinal", "Language",
    "CardManager", "UICard", "Tween", "Tween.Type", "Tween.PlayType",
    "NonDrawBox", "NonDrawButton", "UIButtonScale", "ToolTip", "ToolTipType",
    "Bridge.LuaBehaviour", "ButtonTouchHandler", "ChangeColorAllChildren", "CurveHolder",
    "UIObject", "JustShot", "TweenAnimationHelper",
    "LocalizeTextComponent", "LocalizeSpriteComponent",
    "MoneyPalicy", "TextRoller", "NameTextRoller",
    "Popups", "LuaPopup", "QuitGamePopup",
    "DailyStreakComponent",

    // Platform services
    "Ostrand.Platform", "Ostrand.PlatformType", "Bridge.Platform", "GetAppInfo",
    "StatusBarManager", "InAppReview", "NativeShare", "ClipBoard",
    "FBManager", "AdMob", "Bridge.GoogleUmp", "CIronSource", "IronSourceResult",
    "FirebaseInit", "PushManager", "LocalPushManager", "LocalPushManager.TYPE",
    "WebGLUtils", "WebGLFirebaseAuth", "WebGLFirebaseAuth.PROVIDER_ID_ENUM", "WebGLStore",
    "InventoryItem.Items",
};

constexpr std::string_view kManual[] = {
    "Ostrand.Lua", "Store", "GoogleLogin", "AppleLogin",
};
// clang-format on

BindList Named(std::span<const std::string_view> names) {
  BindList types;
  for (const std::string_view name : names) {
    const reflect::Type* type = reflect::Registry::Instance().Find(name);
    if (!type) throw KeyNotFoundError(fmt::format("{} is listed but not described", name));
    types.push_back(type);
  }
  return types;
}

bool BelongsToALayer(const reflect::Type* type) {
  return std::ranges::any_of(kLayers, [&](auto layer) { return type->name.starts_with(layer); });
}

}  // namespace

BindList BindCustom::GetBindList() { return Named(kCustom); }

BindList BindManual::GetBindList() { return Named(kManual); }

void DescribeEverything() {
  auto& registry = reflect::Registry::Instance();
  DescribeSystemTypes(registry);
  DescribeEngine(registry);
  DescribeDevice(registry);
  DescribeMessages(registry);
  DescribeFoundation(registry);
  DescribeHost(registry);
  DescribeHand(registry);
  DescribePlatform(registry);
  DescribeUi(registry);
  DescribeStartUp(registry);
  DescribeHelperLibrary(registry);
}

BindList AllBindings() {
  BindList all;
  std::ranges::copy_if(reflect::Registry::Instance().Types(), std::back_inserter(all),
                       BelongsToALayer);
  for (const BindList& list : {BindCustom::GetBindList(), BindManual::GetBindList()}) {
    all.insert(all.end(), list.begin(), list.end());
  }
  return all;
}

}  // namespace rivelane
