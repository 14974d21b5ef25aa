/*
 * Checks what scripts can reach of the host, and what its written reference says about it. The
 * first two tests run Lua in the fixture's script state, to find each registered class by name and
 * to make sure that certain other names lead nowhere. The last two read docs/api/rivelane.lua,
 * once as Lua that has to load and once as text that has to contain given lines. A class that is
 * added, renamed or removed needs the same change in kOwnClasses.
 */
#include "app/binding_lists.h"

#include <set>

#include "base/files.h"
#include "support/script_test.h"

namespace rivelane {
namespace {

using BindingLists = ScriptTest;

// The names that scripts look the host's own classes up by, written out here rather than read from
// the lists, so that a misspelt registration cannot pass.
constexpr std::string_view kOwnClasses[] = {
    "AnimationHelper",
    "RectTransformHelper",
    "SafeScreenSize",
    "TimeUtils",
    "Sound",
    "AudioLayer",
    "AudioType",

    "Ostrand.App",
    "Ostrand.Lua",
    "Ostrand.Socket",
    "Ostrand.HTTP",
    "Bridge.HTTP",
    "Bridge.Cache",
    "Ostrand.Assets",
    "Ostrand.AssetBundles",
    "TextureDownloader",
    "Long",
    "ULong",
    "Ostrand.NumberHelper",
    "Bridge.HandValue",
    "Bridge.Bit32",
    "Bridge.Base64",
    "Bridge.UTF8",
    "Bridge.GZip",
    "Bridge.LocalStorage",
    "Bridge.AbbrevationUtility",
    "Bridge.TimeUtils",
    "Bridge.LuaString",
    "Bridge.Helpers",
    "Bridge.TweenOps",

    "HoldemHand",
    "HandTypes",
    "HandType",

    "Ostrand.LocalizeManager",
    "LocalizeTextComponent",
    "LocalizeSpriteComponent",
    "LocalizeOrdinal",
    "Language",
    "UICard",
    "CardManager",
    "NonDrawBox",
    "NonDrawButton",
    "Tween",
    "UIButtonScale",
    "UIObject",
    "TextRoller",
    "NameTextRoller",
    "TweenAnimationHelper",
    "DailyStreakComponent",
    "LuaInfinityScroll",
    "LuaInfinityScrollCell",
    "InfinityScroll_LuaData",
    "ScrollRectSynchronizer",
    "ButtonTouchHandler",
    "CurveHolder",
    "Easing",
    "ChangeColorAllChildren",
    "CashGameScrollSnap",
    "SitandGoScrollSnap",
    "HomeChildScrollRect",
    "JustShot",
    "MoneyPalicy",
    "Popups",
    "LuaPopup",
    "QuitGamePopup",
    "ToolTip",
    "ToolTipType",
    "Bridge.Delegates",
    "Bridge.LuaBehaviour",
    "Bridge.LuaScrollRect",

    "Ostrand.Platform",
    "Ostrand.PlatformType",
    "Bridge.Platform",
    "AdMob",
    "Bridge.GoogleUmp",
    "Store",
    "GoogleLogin",
    "AppleLogin",
    "FBManager",
    "FirebaseInit",
    "WebGLFirebaseAuth",
    "WebGLUtils",
    "WebGLStore",
    "InventoryItem.Items",
    "LocalPushManager",
    "LocalPushManager.TYPE",
    "PushManager",
    "StatusBarManager",
    "InAppReview",
    "CIronSource",
    "IronSourceResult",
    "ClipBoard",
    "NativeShare",
    "GetAppInfo",
};

// Being a set, the result ignores order and merges a name that occurs in more than one list.
std::set<std::string> NamesIn(std::initializer_list<BindList> lists) {
  std::set<std::string> names;
  for (const BindList& list : lists) {
    for (const reflect::Type* type : list) names.insert(type->name);
  }
  return names;
}

TEST_F(BindingLists, EveryOwnClassIsFoundUnderItsName) {
  // The name is compiled as an expression, so that "Bridge.HTTP" is looked up as the field HTTP of
  // the table Bridge. A plain index into the globals would search for one key with a dot in it.
  const Value find = Run("return function(name) return type(load('return ' .. name)()) end");
  for (const std::string_view name : kOwnClasses) {
    EXPECT_EQ(find.Call(name).As<std::string>(), "table") << name;
  }
  // Equality works both ways: a class that is registered but not written above fails here, just as
  // a missing one does.
  EXPECT_EQ(NamesIn({BindCustom::GetBindList(), BindManual::GetBindList()}),
            std::set<std::string>(std::begin(kOwnClasses), std::end(kOwnClasses)));
  // The sets above would hide a name written twice, while the length of the array shows it. The
  // number has to be changed along with the list.
  EXPECT_EQ(std::size(kOwnClasses), 94);
  // Pins which classes are in the manual list, since the union above would not notice one that
  // moved from one list to the other.
  EXPECT_EQ(NamesIn({BindManual::GetBindList()}),
            (std::set<std::string>{"Ostrand.Lua", "Store", "GoogleLogin", "AppleLogin"}));

  // Whatever else the scripts are given is found under its name too.
  for (const reflect::Type* type : AllBindings()) {
    EXPECT_EQ(find.Call(type->name).As<std::string>(), "table") << type->name;
  }
}

TEST_F(BindingLists, WhatIsNotOfferedStaysOutOfReach) {
  // Some of these exist under another name: GZip and LocalStorage, for example, belong to Bridge
  // and must not be globals as well. The chained checks pass only if each field is nil or false,
  // and they raise an error if a parent such as Ostrand.App is itself missing.
  Run(R"lua(
    for _, name in ipairs {"Popup", "Hand", "PushMnager", "LocalStorage", "GZip", "Profile", "Debug",
                           "PlatformUtil", "ChildScrollRect", "TopPlayerHOFPopup", "App", "Config"} do
      assert(_G[name] == nil, name)
    end
    assert(not (Ostrand.Long or Sound.AudioLayer or Ostrand.Lua.Call or Ostrand.Lua.Close))
    assert(not (Ostrand.App.OnBinary or Ostrand.Socket.SendInternal or Ostrand.HTTP.GetHttpResult))
  )lua");
}

TEST_F(BindingLists, TheReferenceIsLuaThatAnEditorCanRead) {
  // Made canonical first, because the parent of a bare relative path such as "resources" would be
  // empty. The reference is looked for beside the first resource folder.
  const auto sources = std::filesystem::canonical(Options().resource_folders[0]).parent_path();
  SetGlobal("reference", ReadFile(sources / "docs/api/rivelane.lua"));
  Run(R"lua(
    assert(load(reference, '=reference', 't', {}))()
    -- Every parameter has the name that its description gives it.
    expect(reference:match("[^%w_]arg%d+:"), nil)
  )lua");
}

// An editor completes what a script is handed only when the reference gives its most derived type.
TEST_F(BindingLists, TheReferenceTypesWhatScriptsAreHanded) {
  const auto sources = std::filesystem::canonical(Options().resource_folders[0]).parent_path();
  // A reference that cannot be read ends the test here with an exception, instead of failing once
  // for every line below.
  const std::string reference = ReadFile(sources / "docs/api/rivelane.lua").value();
  // The line break at the end of an entry is part of the check: "---@field leave boolean" followed
  // by a question mark would not match. Entries of several lines also require that those lines
  // stand together in this order.
  constexpr std::string_view kLines[] = {
      "---@field OnCreatedCellFunc (fun(cell: LuaInfinityScrollCell))? # write-only\n",
      "---@field PreUpdateCellFunc (fun(cell: LuaInfinityScrollCell))? # write-only\n",
      "---@field UpdatedCellFunc (fun(cell: LuaInfinityScrollCell))? # write-only\n",
      // Every message, from the schema that the program carries.
      "---@class User: Message\n---@field Money integer\n---@field Nickname string\n",
      "---@class LoginRes: Message\n---@field User User?\n",
      "---@field RoomIdList integer[]\n",
      "---@field Actions ActionType[]\n",
      "---@field SeatHoleCards table<integer, CardList>\n",
      "---@field Code ErrorCode\n",
      "---@field leave boolean\n",
      "---@field Response ServerRes.Response?\n---@field CheckAlive CheckAliveRes?\n",
      "---@alias ServerRes.Response\n---| \"CheckAlive\"\n",
      "---@alias ErrorCode\n---| 0 # Okay\n---| -1000 # RoomNotExistOrEnded\n",
      "---| 3 # Bet\n---| 4 # Raise\n",
      // What the host calls by name, with what it hands over, and what it sets.
      "---@param data Bytes\nfunction Net.OnBinary(data) end\n",
      "\nfunction App.OnTouch() end\n",
      "---@param key integer\n---@param language Language\n---@return string?\n"
      "function Datas_GetText(key, language) end\n",
      "---@param popup LuaPopup\n---@return boolean\nfunction Popup_BackFromCS(popup) end\n",
      "---@param configuration Device.StoreConfiguration\n"
      "function ShopData.SetConfiguration(configuration) end\n",
      "---@type string?\nRecvedDeepLink = nil\n",
  };
  // EXPECT rather than ASSERT, so that one run reports all the lines that are absent.
  for (const std::string_view line : kLines) {
    EXPECT_NE(reference.find(line), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace rivelane
