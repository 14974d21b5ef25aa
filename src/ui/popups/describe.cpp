/*
 * Registers the popup classes, with their members, under the names by which they are reached
 * through the registry. Each name is a string of its own, so renaming a C++ member does not change
 * it, and changing a string breaks whoever looks it up.
 */
#include "ui/describe.h"

#include "reflect/registry.h"
#include "ui/popups/popup.h"
#include "ui/popups/quit_game_popup.h"

namespace rivelane {

void DescribePopups(reflect::Registry& registry) {
  using reflect::WithParameters;

  // Behaviour is given as the base. Object is the one name that differs from its member,
  // GetGameObject.
  registry.Class<LuaPopup, Behaviour>("LuaPopup")
      .Field("DontDestroy", &LuaPopup::DontDestroy)
      .Property("Data", &LuaPopup::Data)
      .Property("Object", &LuaPopup::GetGameObject)
      .Property("TryCloseESCCallback", &LuaPopup::TryCloseESCCallback)
      .Property("OpenCallback", &LuaPopup::OpenCallback)
      .Property("CloseCallback", &LuaPopup::CloseCallback)
      .Method("TryCloseFromESC", &LuaPopup::TryCloseFromESC)
      .Method("Open", &LuaPopup::Open)
      .Method("Close", &LuaPopup::Close);

  // Registered as Popups, not Popup. WithParameters picks one overload by its parameter types,
  // since the bare name of an overloaded function does not say which is meant; so Push stands here
  // three times and Pop twice. Names follows the function whose parameters it names, in their
  // order and as one comma-separated string, so the two must move together.
  registry.Class<Popup>("Popups")
      .StaticField("NormalTransform", &Popup::NormalTransform)
      .StaticField("TopTransform", &Popup::TopTransform)
      .StaticField("LoadingFullPopupPath", &Popup::LoadingFullPopupPath)
      .Function("Initialize", Popup::Initialize)
      .Function("Push", WithParameters<std::string_view>(Popup::Push))
      .Names("path")
      .Function("Push", WithParameters<Ref<LuaPopup>>(Popup::Push))
      .Names("popup")
      .Function("Push", WithParameters<Ref<GameObject>>(Popup::Push))
      .Names("popupObj")
      .Function("PushToTop", Popup::PushToTop)
      .Names("path")
      .Function("PushFromAssetBundle", Popup::PushFromAssetBundle)
      .Names("path")
      .Function("PushFromAssetBundleToTop", Popup::PushFromAssetBundleToTop)
      .Names("path")
      .Function("Pop", WithParameters<Ref<LuaPopup>>(Popup::Pop))
      .Names("popup")
      .Function("Pop", WithParameters<Ref<GameObject>>(Popup::Pop))
      .Names("popupObj")
      .Function("PopFromLua", Popup::PopFromLua)
      .Names("popup")
      .Function("PopAll", Popup::PopAll)
      .Function("Back", Popup::Back)
      .Function("Count", Popup::Count)
      .Function("IsOpend", Popup::IsOpend)
      .Function("OpenLoadingFull", Popup::OpenLoadingFull)
      .Function("CloseLoadingFull", Popup::CloseLoadingFull)
      .Function("OpenLoadingSmall", Popup::OpenLoadingSmall)
      .Function("OpenLoadingSmallWithText", Popup::OpenLoadingSmallWithText)
      .Names("textKey")
      .Function("CloseLoadingSmall", Popup::CloseLoadingSmall)
      .Function("Modal", Popup::Modal)
      .Names("popup")
      .Function("OpenErrorPopup", Popup::OpenErrorPopup)
      .Names("titleKey, messageKey, buttonKey, message")
      .Function("OpenForceUpdatePopup", Popup::OpenForceUpdatePopup)
      .Names("messageKey, buttonKey");

  // No base is named here, unlike for LuaPopup.
  registry.Class<QuitGamePopup>("QuitGamePopup")
      .Function("Open", QuitGamePopup::Open)
      .Function("Close", QuitGamePopup::Close);
}

}  // namespace rivelane
