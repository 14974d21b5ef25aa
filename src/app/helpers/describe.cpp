/*
 * Adds the helper functions to the script class of Lua, in four groups that share one description.
 * Each entry binds a script name to a native function, a lambda or a template instance, and the
 * Names call after it labels the parameters of the entry just before. A name that is entered twice
 * has two overloads, told apart by their arguments. The script names are fixed, so much of the
 * code here narrows a general call to the exact signature that one name stands for.
 */
#include "app/helpers/describe.h"

#include "app/helpers/device_helpers.h"
#include "app/helpers/game_helpers.h"
#include "app/helpers/navigation_bar.h"
#include "app/helpers/service_helpers.h"
#include "app/helpers/text_helpers.h"
#include "device/phone.h"
#include "engine/assets/resources.h"
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/pictures/texture.h"
#include "foundation/credentials/local_storage.h"
#include "foundation/scene/animation_helper.h"
#include "foundation/scene/go_helper.h"
#include "host/bridge/helpers.h"
#include "host/bridge/lua_string.h"
#include "host/lua.h"
#include "host/version.h"
#include "protocol/messages.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using Library = reflect::Description<Lua>;

// The scripts get String_Format_1 up to String_Format_7, and the loop in DescribeTexts makes one
// for each count.
constexpr std::size_t kMostFormatValues = 7;

// Constants such as the version are wrapped in lambdas, because scripts call them as functions.
// The stored id and password are read at each call, so a script sees what was saved last.
// SelectServerHelper_Run exists only to be callable: it ignores its argument and gives an empty
// value.
void DescribeLogin(Library& library) {
  library.Function("CurrentVersion", [] { return CurrentBundleVersion::version; })
      .Function("Get_UserId", [] { return LocalStorage::GetValue(LocalStorage::kLoginId); })
      .Function("Get_UserPW", [] { return LocalStorage::GetValue(LocalStorage::kPassword); })
      .Function("Get_EmptyValue", [] { return LocalStorage::EMPTY_VALUE; })
      .Function("Save_AuthKeys", LocalStorage::SetLogin)
      .Names("id, password")
      .Function("Remove_AuthKeys", LocalStorage::EraseLogin)
      .Function("ClearAuthData", ClearAuthData)
      .Function("GetShortLink", GetShortLink)
      .Names("longLink, callback(shortLink)")
      .Function("GetHostID", Bridge::Helpers::GetHostID)
      .Names("roomIdStr")
      .Function("GetRejoinRoomId", GetRejoinRoomId)
      .Names("res, callback(roomId, ticketId)")
      .Function("TopPlayerHOFPopupOpen", TopPlayerHOFPopupOpen)
      .Names("seasonId")
      .Function("SelectServerHelper_Run", [](const Value& /*intro*/) { return Value(); })
      .Names("intro");
}

void DescribeTexts(Library& library) {
  // Each function keeps its own copy of `count`, since it is called long after the loop has ended.
  // String_Format_3 given five values uses the first three; given two, it uses both, and the
  // minimum keeps it from asking for more than there are.
  for (std::size_t count = 1; count <= kMostFormatValues; ++count) {
    library
        .Function("String_Format_" + std::to_string(count),
                  [count](std::string_view pattern, reflect::Rest given) {
                    // A placeholder past the values given is a format error, not nil.
                    return Bridge::LuaString::Format(pattern,
                                                     given.first(std::min(count, given.size())));
                  })
        .Names("pattern");
  }
  // These are bound directly, since their own signatures already suit the scripts.
  library.Function("String_Split", Bridge::LuaString::Split)
      .Names("text, separator")
      .Function("GetSeasonString", GetSeasonString)
      .Names("seasonId")
      .Function("String_Substring", String_Substring)
      .Names("text, startIndex, length")
      .Function("StringToArray", StringToArray)
      .Names("text")
      .Function("String_HaveEmojis", String_HaveEmojis)
      .Names("text")
      .Function("String_RemoveEmoji", String_RemoveEmoji)
      .Names("text");
}

// Scripts pass the bar either as a game object or as a component. Both have a transform, so one
// template serves the two overloads, and naming the type at registration gives each a definite
// signature.
template <class Bar>
Routine UpdateCursorOf(PageSnapper& view, Bar& bar) {
  return NavigationBar_UpdateCursor(view, bar.GetTransform());
}

// The SetActive for components is registered as taking destroyed objects and goes through
// GOHelper, while the one for game objects works on a plain reference. The lambdas around Load and
// SetEase spell out the parameter types, so that each entry stands for exactly one form of the
// call. Those for SetEase also return nothing to the script.
void DescribeEngineObjects(Library& library) {
  library
      .Function(
          "SetActive", [](Ref<Component> me, bool on) { GOHelper::SetActive(me, on); },
          reflect::TakesDestroyed())
      .Names("me, on")
      .Function("SetActive", [](GameObject& me, bool on) { me.SetActive(on); })
      .Names("me, on")
      .Function("RandomInt", Random::Range)
      .Names("min, max")
      .Function("Resource_Load", [](std::string_view path) { return Resources::Load(path); })
      .Names("path")
      .Function("Resource_Load",
                [](std::string_view path, const reflect::Type& type) {
                  // The overload with a type passes it on to the loader; the shorter one leaves
                  // the choice to the loader.
                  return Resources::Load(path, type);
                })
      .Names("path, type")
      .Function("GetAnimationState", Extensions::GetState)
      .Names("animation, name")
      .Function("CalculateTexture", CalculateTexture)
      .Names("h, w, r, cx, cy, sourceTex")
      .Function("NavigationBar_UpdateCursor", UpdateCursorOf<GameObject>)
      .Names("view, bar")
      .Function("NavigationBar_UpdateCursor", UpdateCursorOf<Component>)
      .Names("view, bar")
      .Function("SetEase", [](TweenBase& tween, Ease ease) { tween.SetEase(ease); })
      .Names("tween, ease")
      .Function("SetEase",
                [](TweenBase& tween, const AnimationCurve& curve) { tween.SetEase(curve); })
      .Names("tween, curve");
}

// A call with a fixed number of arguments. The types are template parameters of the variable and
// not deduced from the call, so each instance has a single signature to register: kCall<Handle,
// int> takes the target, the method's name and exactly one int.
template <class Result, class... Arguments>
constexpr auto kCall = [](PlatformObject& target, const std::string& method, Arguments... given) {
  // The result type is chosen by the entry, not by the script, and this is what separates the
  // Object, Objects and String variants.
  return target.Call<Result>(method, given...);
};

// The counterpart of kCall for arguments that come as one list of any length. The target is an
// object unless the entry names PlatformClass, which makes the call a static one.
template <class Result, class Target = PlatformObject>
Result CallWithList(Target& target, const std::string& method,
                    const std::optional<std::vector<Value>>& arguments) {
  // A list left out counts as an empty one, so a script may call a method without arguments either
  // way. The result arrives untyped and is converted here.
  return target.Invoke(method, arguments.value_or(std::vector<Value>())).template As<Result>();
}

// Reads a field as an object handle. With PlatformClass as the target it reads a static field, and
// with PlatformObject a field of that instance.
template <class Target>
Shared<PlatformObject> Field(Target& target, const std::string& name) {
  return target.Get(name).template As<Shared<PlatformObject>>();
}

// The script names follow a pattern that the template arguments mirror. The word after Call picks
// the result: Handle, Handles or Text. The ending picks the arguments: none, one int, one value of
// any kind, or a list. So PlatformObject_Call_String_Int is kCall<Text, int>. Lists and texts are
// optional types, which leaves room for a call that yields no value.
void DescribePhone(Library& library) {
  using Handle = Shared<PlatformObject>;
  using Handles = std::optional<std::vector<Handle>>;
  using Text = std::optional<std::string>;

  // The phone is asked when a script calls, not while the library is being described, so it need
  // not be there yet at registration.
  library.Function("GetDeviceName", [] { return Phone::Get().hardware->Model(); })
      .Function("IsDirectoryExists", IsDirectoryExists)
      .Names("root, checkDir")
      .Function("GetDirectorys", GetDirectorys)
      .Names("root")
      .Function("GetAndroidExternalFilesDir", GetAndroidExternalFilesDir)
      .Names("player, context")
      .Function("PlatformClass_GetStatic", Field<PlatformClass>)
      .Names("target, name")
      .Function("PlatformClass_Call_Static_Bool", CallWithList<bool, PlatformClass>)
      .Names("target, method, arguments")
      .Function("PlatformObject_Call_Object", kCall<Handle>)
      .Names("target, method")
      .Function("PlatformObject_Call_Object_Int", kCall<Handle, int>)
      .Names("target, method, argument")
      .Function("PlatformObject_Call_Object_Object", kCall<Handle, Value>)
      .Names("target, method, argument")
      .Function("PlatformObject_Call_Object_Params", CallWithList<Handle>)
      .Names("target, method, arguments")
      .Function("PlatformObject_Call_Objects", kCall<Handles>)
      .Names("target, method")
      .Function("PlatformObject_Call_Objects_Int", kCall<Handles, int>)
      .Names("target, method, argument")
      .Function("PlatformObject_Call_Objects_Params", CallWithList<Handles>)
      .Names("target, method, arguments")
      .Function("PlatformObject_Call_String", kCall<Text>)
      .Names("target, method")
      .Function("PlatformObject_Call_String_Int", kCall<Text, int>)
      .Names("target, method, argument")
      .Function("PlatformObject_Call_String_Params", CallWithList<Text>)
      .Names("target, method, arguments")
      .Function("PlatformObject_Get_Object", Field<PlatformObject>)
      .Names("target, name")
      // Despite its name, it calls a method.
      .Function("PlatformObject_Get_Objects", kCall<Handles>)
      .Names("target, method");
}

}  // namespace

// Extends the existing description of Lua, so the helpers become members of the same class as its
// other functions. The groups take the description by reference and add to it in turn.
void DescribeHelperLibrary(reflect::Registry& registry) {
  Library library = registry.Extend<Lua>();
  DescribeLogin(library);
  DescribeTexts(library);
  DescribeEngineObjects(library);
  DescribePhone(library);
}

}  // namespace rivelane
