// The stack of open popups, with the two loading overlays and the two popups that start-up needs.
// Main thread only.
//
// A popup is off the stack before its close callback runs, and the callback may push and pop
// freely.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "ui/popups/lua_popup.h"

namespace rivelane {

class Popup {
 public:
  static constexpr std::string_view basePath = "Prefabs/";
  static constexpr std::string_view kLoadingFull = "Common/Loading_Full";

  // Finds the two layers in the scene, and forgets the stack without closing anything.
  static void Initialize();

  // A new popup, with a dim background as its first child and a LuaPopup. A missing template is
  // logged and gives null. The first two take a path below basePath.
  static Ref<GameObject> Push(std::string_view path);
  static Ref<GameObject> PushToTop(std::string_view path);
  static Ref<GameObject> PushFromAssetBundle(std::string_view path);
  static Ref<GameObject> PushFromAssetBundleToTop(std::string_view path);

  // Shows an existing popup over its siblings, and lists it once more even if it is listed.
  static Ref<GameObject> Push(Ref<LuaPopup> popup);
  static Ref<GameObject> Push(Ref<GameObject> popupObj);

  // Closes its lowest entry. An object that is not listed is destroyed, unless it is DontDestroy.
  static void Pop(Ref<LuaPopup> popup);
  static void Pop(Ref<GameObject> popupObj);
  // Only takes its lowest entry off.
  static void PopFromLua(Ref<LuaPopup> popup);
  // From the bottom up. What a close callback pushes meanwhile stays open.
  static void PopAll();

  // Offers the back key to the scripts' "Popup_BackFromCS", and then closes the top popup. Gives
  // whether the key was used, and throws unless the scripts answer with a boolean.
  static bool Back();

  // Both heed only the entries whose object is switched on.
  static int Count();
  static bool IsOpend();

  // Each overlay is made once, and the back key does not close it.
  static Ref<GameObject> OpenLoadingFull();
  static void CloseLoadingFull();
  static Ref<GameObject> OpenLoadingSmall();
  static Ref<GameObject> OpenLoadingSmallWithText(int textKey);
  static void CloseLoadingSmall();

  // Ends when the object has been destroyed.
  static Routine Modal(Ref<GameObject> popup);

  // Ends when the popup has been closed. A key below 1 hides the title, or leaves the template's
  // text; `message` goes before `messageKey`.
  static Routine OpenErrorPopup(int titleKey, int messageKey, int buttonKey,
                                std::optional<std::string> message);
  // Its button leads to the store, and the routine never ends.
  static Routine OpenForceUpdatePopup(int messageKey, int buttonKey);

  static inline Ref<Transform> NormalTransform;
  static inline Ref<Transform> TopTransform;
  // Any other than the built-in one is a path in the bundles.
  static inline std::string LoadingFullPopupPath{kLoadingFull};
};

}  // namespace rivelane
