/*
 * Makes the scene helpers callable from scripts, both as functions of their classes and as methods
 * of objects, components, behaviours, transforms and animations. The helpers are static functions,
 * so MethodOf turns the first argument of GOHelper's operations into the object that a method is
 * called on. Sets that several types share are added by templates, and each type's own methods
 * follow. DescribeSceneHelpers runs it all on the registry it is given.
 */
#include "foundation/describe.h"

#include "engine/canvas/camera.h"
#include "foundation/scene/animation_helper.h"
#include "foundation/scene/go_helper.h"
#include "foundation/scene/rect_transform_helper.h"
#include "foundation/scene/safe_screen_size.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Registry;
using reflect::Type;
using reflect::WithParameters;
using Path = GOHelper::Path;

// One of GOHelper's operations as a method of `Self`. The result and the parameters pick it out
// from among its namesakes.
template <class Self, class Result, class... Parameters>
struct MethodOf {
  // Converting an overloaded name to this exact pointer type is what selects the overload.
  // MethodOf<Component, int, Path> takes the GetSiblingIndex that has a child path, and
  // MethodOf<Self, int> the one without. If the signature of an operation changes, its entry here
  // has to change too.
  MethodOf(Result (*operation)(Receiver, Parameters...)) : operation(operation) {}
  Result operator()(Self& self, Parameters... arguments) const {
    // `self` becomes a Receiver here, through the constructor for objects or the one for
    // components, so one wrapper serves every type that is either.
    return operation(self, arguments...);
  }
  Result (*operation)(Receiver, Parameters...);
};

// What objects and components both answer.
template <class Self>
reflect::Description<Self> AddTreeHelpers(Registry& registry) {
  using ObjectAt = MethodOf<Self, Ref<GameObject>, Path>;
  using OwnComponent = MethodOf<Self, Ref<Component>, const Type&>;
  using ComponentAt = MethodOf<Self, Ref<Component>, Path, const Type&>;

  // Each Names call belongs to the entry just before it, so the two must stay together. Find goes
  // through a lambda because a function pointer cannot carry the default of `showError`; left at
  // false, a missing child is not logged. SetLocal needs one to turn the other object into a
  // Receiver. The description is returned so that the caller can go on adding to it.
  return registry.Extend<Self>()
      .Method("Find", [](Self& self, Path path) { return GOHelper::Find(self, path); })
      .Names("path")
      .Method("FindObject", ObjectAt(GOHelper::FindObject))
      .Names("path")
      .Method("GetObject", ObjectAt(GOHelper::GetObject))
      .Names("path")
      .Method("Get", ObjectAt(GOHelper::Get))
      .Names("childPath")
      .Method("Get", OwnComponent(GOHelper::Get))
      .Names("type")
      .Method("Get", ComponentAt(GOHelper::Get))
      .Names("path, type")
      .Method("Add", OwnComponent(GOHelper::Add))
      .Names("type")
      .Method("Add", ComponentAt(GOHelper::Add))
      .Names("childPath, type")
      .Method("GetOrAdd", OwnComponent(GOHelper::GetOrAdd))
      .Names("type")
      .Method("GetOrAdd", ComponentAt(GOHelper::GetOrAdd))
      .Names("childPath, type")
      .Method("AddOrGet", OwnComponent(GOHelper::AddOrGet))
      .Names("type")
      .Method("Create", ObjectAt(GOHelper::Create))
      .Names("path")
      .Method("Normalize", MethodOf<Self, void>(GOHelper::Normalize))
      .Method("SetLocal", [](Self& self, GameObject& other) { GOHelper::SetLocal(self, other); })
      .Names("other")
      .Method("ToLocal", MethodOf<Self, Vector3, Vector3>(GOHelper::ToLocal))
      .Names("worldPosition");
}

// What objects and behaviours answer as a transform does.
template <class Self>
void AddSiblingHelpers(Registry& registry) {
  // SetParent takes a component and not an object, so a script passes the new parent's transform
  // or another component of it.
  registry.Extend<Self>()
      .Method("GetSiblingIndex", MethodOf<Self, int>(GOHelper::GetSiblingIndex))
      .Method("SetSiblingIndex", MethodOf<Self, void, int>(GOHelper::SetSiblingIndex))
      .Names("index")
      .Method("SetAsFirstSibling", MethodOf<Self, void>(GOHelper::SetAsFirstSibling))
      .Method("SetAsLastSibling", MethodOf<Self, void>(GOHelper::SetAsLastSibling))
      .Method("SetParent", MethodOf<Self, void, const Component&>(GOHelper::SetParent))
      .Names("parent");
}

void DescribeGOHelper(Registry& registry) {
  // SetActive takes a Ref and tests it itself, so it is entered as accepting a destroyed object.
  // The operations above take a Receiver, which throws for one.
  AddTreeHelpers<GameObject>(registry)
      .Method("SetActive", WithParameters<Ref<GameObject>, bool, bool>(GOHelper::SetActive),
              reflect::TakesDestroyed())
      .Names("value, isChild");

  // Components add the forms that name a child by its path. This second Find lets the script
  // choose whether a missing child is logged. In the second Create, `childPath` leads through the
  // tree, while `path` names the template to clone.
  AddTreeHelpers<Component>(registry)
      .Method("Find", MethodOf<Component, Ref<Transform>, Path, bool>(GOHelper::Find))
      .Names("path, showError")
      .Method("Create", MethodOf<Component, Ref<GameObject>, Path, Path>(GOHelper::Create))
      .Names("childPath, path")
      .Method("GetSiblingIndex", MethodOf<Component, int, Path>(GOHelper::GetSiblingIndex))
      .Names("childPath")
      .Method("SetActive", WithParameters<Ref<Component>, bool>(GOHelper::SetActive),
              reflect::TakesDestroyed())
      .Names("value")
      .Method("SetLocal",
              [](Component& self, Component& other) { GOHelper::SetLocal(self, other); })
      .Names("other")
      .Method("SetLocalZ", MethodOf<Component, void, float>(GOHelper::SetLocalZ))
      .Names("z")
      .Method("ToAnchored", MethodOf<Component, Vector3, Vector3>(GOHelper::ToAnchored))
      .Names("worldPosition");

  AddSiblingHelpers<GameObject>(registry);
  AddSiblingHelpers<Behaviour>(registry);

  // SetAnchor already takes a Transform and has no namesakes, so it needs no wrapper; Create has
  // several and does. The two corner methods are the transform's own.
  registry.Extend<Transform>()
      .Method("Create", MethodOf<Transform, Ref<GameObject>, const Template&>(GOHelper::Create))
      .Names("template")
      .Method("SetAnchor", GOHelper::SetAnchor)
      .Names("min, max")
      .Method("GetLocalCorners", &Transform::GetLocalCorners)
      .Method("GetWorldCorners", &Transform::GetWorldCorners);
}

void DescribeRectTransformHelper(Registry& registry) {
  auto helper = registry.Class<RectTransformHelper>("RectTransformHelper");
  // As a function it takes the rectangle first; as a method the rectangle is the object.
  const auto offer = [&](std::string_view name, auto operation, std::string_view asFunction,
                         std::string_view asMethod = {}) {
    // One call makes two entries for the same operation. SetLeft becomes a function of
    // RectTransformHelper with the parameters "me, left", and a method of the rectangle with
    // "left" alone.
    helper.Function(name, operation).Names(asFunction);
    auto method = registry.Extend<Transform>();
    method.Method(name, operation);
    // SetFull, GetLeft and GetTop take nothing besides the rectangle, so as methods they have no
    // parameters to name.
    if (!asMethod.empty()) method.Names(asMethod);
  };
  offer("SetFull", RectTransformHelper::SetFull, "me");
  offer("GetLeft", RectTransformHelper::GetLeft, "me");
  offer("GetTop", RectTransformHelper::GetTop, "me");
  offer("SetLeft", RectTransformHelper::SetLeft, "me, left", "left");
  offer("SetRight", RectTransformHelper::SetRight, "me, right", "right");
  offer("SetTop", RectTransformHelper::SetTop, "me, top", "top");
  offer("SetBottom", RectTransformHelper::SetBottom, "me, bottom", "bottom");
}

}  // namespace

void DescribeSceneHelpers(Registry& registry) {
  DescribeGOHelper(registry);
  DescribeRectTransformHelper(registry);

  // SetSize is overloaded on a camera or the name of one, and both forms are entered under the one
  // name.
  registry.Class<SafeScreenSize>("SafeScreenSize")
      .StaticField("safeArea", &SafeScreenSize::safeArea)
      .Function("Init", SafeScreenSize::Init)
      .Function("IsLikeiPhoneX", SafeScreenSize::IsLikeiPhoneX)
      .Function("SetSize", WithParameters<Camera&>(SafeScreenSize::SetSize))
      .Names("camera")
      .Function("SetSize", WithParameters<std::string_view>(SafeScreenSize::SetSize))
      .Names("mainCameraName");

  // A destroyed animation is let through because the helper deals with it: Play gives null before
  // it touches the parent, and PlayAsync gives a routine that completes after a frame's wait.
  registry.Class<AnimationHelper>("AnimationHelper")
      .Function("Play", AnimationHelper::Play, reflect::TakesDestroyed())
      .Names("animation, parent, name, normalizedTime")
      .Function("PlayAsync", AnimationHelper::PlayAsync, reflect::TakesDestroyed())
      .Names("animation, parent, name, normalizedTime")
      .Function("PlayAsyncCoroutine", AnimationHelper::PlayAsyncCoroutine,
                reflect::TakesDestroyed())
      .Names("animation, parent, name, normalizedTime");

  // The same functions again, now with the animation as the object, so its name drops out of the
  // lists. GetState takes a reference to the animation and does not test it, so it is not marked
  // as accepting a destroyed one.
  registry.Extend<Animation>()
      .Method("Play", AnimationHelper::Play, reflect::TakesDestroyed())
      .Names("parent, name, normalizedTime")
      .Method("PlayAsync", AnimationHelper::PlayAsync, reflect::TakesDestroyed())
      .Names("parent, name, normalizedTime")
      .Method("GetState", Extensions::GetState)
      .Names("name");
}

}  // namespace rivelane
