/*
 * Fills the reflection registry with descriptions, then picks from it the types that scripts get
 * as globals. The tables hold only names, which are looked up in the registry, so
 * DescribeEverything has to run before any list is asked for. Types under a layer's prefix skip
 * the tables and are taken from the registry directly.
 */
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
    // Foundation
    "AnimationHelper", "RectTransformHelper", "SafeScreenSize", "TimeUtils",
    "Sound", "AudioLayer", "AudioType",

    // Application host
    "Ostrand.App", "Ostrand.Socket", "Ostrand.HTTP", "Bridge.HTTP", "Bridge.Cache",
    "Ostrand.Assets", "Ostrand.AssetBundles", "TextureDownloader",
    "Long", "ULong", "Ostrand.NumberHelper", "Bridge.HandValue", "Bridge.Bit32",
    "Bridge.Base64", "Bridge.UTF8", "Bridge.GZip", "Bridge.LocalStorage",
    "Bridge.AbbrevationUtility", "Bridge.TimeUtils", "Bridge.LuaString", "Bridge.Helpers",
    "Bridge.TweenOps",

    // Hand evaluation
    "HoldemHand", "HandTypes", "HandType",

    // User interface
    "Ostrand.LocalizeManager", "LocalizeTextComponent", "LocalizeSpriteComponent",
    "LocalizeOrdinal", "Language",
    "UICard", "CardManager", "NonDrawBox", "NonDrawButton", "Tween", "UIButtonScale", "UIObject",
    "TextRoller", "NameTextRoller", "TweenAnimationHelper", "DailyStreakComponent",
    "LuaInfinityScroll", "LuaInfinityScrollCell", "InfinityScroll_LuaData",
    "ScrollRectSynchronizer", "ButtonTouchHandler", "CurveHolder", "Easing",
    "ChangeColorAllChildren", "CashGameScrollSnap", "SitandGoScrollSnap", "HomeChildScrollRect",
    "JustShot", "MoneyPalicy", "Popups", "LuaPopup", "QuitGamePopup", "ToolTip", "ToolTipType",
    "Bridge.Delegates", "Bridge.LuaBehaviour", "Bridge.LuaScrollRect",

    // Platform services
    "Ostrand.Platform", "Ostrand.PlatformType", "Bridge.Platform", "AdMob", "Bridge.GoogleUmp",
    "FBManager", "FirebaseInit",
    "WebGLFirebaseAuth", "WebGLUtils", "WebGLStore", "InventoryItem.Items",
    "LocalPushManager", "LocalPushManager.TYPE", "PushManager", "StatusBarManager", "InAppReview",
    "CIronSource", "IronSourceResult", "ClipBoard", "NativeShare", "GetAppInfo",
};

// Kept apart from the custom names because BindManual returns these, and AllBindings puts them
// last.
constexpr std::string_view kManual[] = {"Ostrand.Lua", "Store", "GoogleLogin", "AppleLogin"};

// On neither list, and yet scripts need them by name.
constexpr std::string_view kUnlisted[] = {
    "Ostrand.StartUp", "Ostrand.Config", "Ostrand.Login",

    // The enumerations that these and the listed classes take
    "Ostrand.Config.ErrorType", "Ostrand.Login.ErrorType", "Tween.Type", "Tween.PlayType",
    "WebGLFirebaseAuth.PROVIDER_ID_ENUM",

    // Collections
    "ListInt", "ListString", "ListLong", "ListULong",
    "Dictionary_Int_String", "Dictionary_String_String", "Dictionary_Int_Int",
};
// clang-format on

BindList Named(std::span<const std::string_view> names) {
  // Keeps the order of the table. The pointers lead to the registry's own descriptions, not to
  // copies.
  BindList types;
  for (const std::string_view name : names) {
    const reflect::Type* type = reflect::Registry::Instance().Find(name);
    // A misspelt name, or one whose description was removed, stops here with the name in the
    // message. Skipping it would surface only later, as a global that a script finds missing.
    if (!type) throw KeyNotFoundError(fmt::format("{} is listed but not described", name));
    types.push_back(type);
  }
  return types;
}

// The dot at the end of each prefix matters: "WebGLUtils" does not start with "Web.", so it
// belongs to no layer and needs its entry in the custom table.
bool BelongsToALayer(const reflect::Type* type) {
  return std::ranges::any_of(kLayers, [&](auto layer) { return type->name.starts_with(layer); });
}

}  // namespace

// Looked up anew on each call, so a call made before the descriptions are in throws.
BindList BindCustom::GetBindList() { return Named(kCustom); }

BindList BindManual::GetBindList() { return Named(kManual); }

// The helper library extends the Lua class instead of describing one of its own, so it stands
// after the calls that describe classes. A new group of classes needs its call here, or the names
// in the tables that refer to it will not be found.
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

// Nothing here removes duplicates. No name in the tables starts with a layer's prefix, and that
// keeps a type from being listed twice; a new entry must keep to this, and must stand in one table
// only.
BindList AllBindings() {
  BindList all;
  // Layer types come in the order in which the registry holds them.
  std::ranges::copy_if(reflect::Registry::Instance().Types(), std::back_inserter(all),
                       BelongsToALayer);
  // The order of these three is the order of registration that callers are promised.
  for (const BindList& list :
       {Named(kUnlisted), BindCustom::GetBindList(), BindManual::GetBindList()}) {
    all.insert(all.end(), list.begin(), list.end());
  }
  return all;
}

}  // namespace rivelane
