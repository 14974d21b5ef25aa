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
  MethodOf(Result (*operation)(Receiver, Parameters...)) : operation(operation) {}
  Result operator()(Self& self, Parameters... arguments) const {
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

  return registry.Extend<Self>()
      .Method("Find", [](Self& self, Path path) { return GOHelper::Find(self, path); })
      .Method("FindObject", ObjectAt(GOHelper::FindObject))
      .Method("GetObject", ObjectAt(GOHelper::GetObject))
      .Method("Get", ObjectAt(GOHelper::Get))
      .Method("Get", OwnComponent(GOHelper::Get))
      .Method("Get", ComponentAt(GOHelper::Get))
      .Method("Add", OwnComponent(GOHelper::Add))
      .Method("Add", ComponentAt(GOHelper::Add))
      .Method("GetOrAdd", OwnComponent(GOHelper::GetOrAdd))
      .Method("GetOrAdd", ComponentAt(GOHelper::GetOrAdd))
      .Method("AddOrGet", OwnComponent(GOHelper::AddOrGet))
      .Method("Create", ObjectAt(GOHelper::Create))
      .Method("Normalize", MethodOf<Self, void>(GOHelper::Normalize))
      .Method("SetLocal", [](Self& self, GameObject& other) { GOHelper::SetLocal(self, other); })
      .Method("ToLocal", MethodOf<Self, Vector3, Vector3>(GOHelper::ToLocal));
}

// What objects and behaviours answer as a transform does.
template <class Self>
void AddSiblingHelpers(Registry& registry) {
  registry.Extend<Self>()
      .Method("GetSiblingIndex", MethodOf<Self, int>(GOHelper::GetSiblingIndex))
      .Method("SetSiblingIndex", MethodOf<Self, void, int>(GOHelper::SetSiblingIndex))
      .Method("SetAsFirstSibling", MethodOf<Self, void>(GOHelper::SetAsFirstSibling))
      .Method("SetAsLastSibling", MethodOf<Self, void>(GOHelper::SetAsLastSibling))
      .Method("SetParent", MethodOf<Self, void, const Component&>(GOHelper::SetParent));
}

void DescribeGOHelper(Registry& registry) {
  AddTreeHelpers<GameObject>(registry).Method(
      "SetActive", WithParameters<Ref<GameObject>, bool, bool>(GOHelper::SetActive),
      reflect::TakesDestroyed());

  AddTreeHelpers<Component>(registry)
      .Method("Find", MethodOf<Component, Ref<Transform>, Path, bool>(GOHelper::Find))
      .Method("Create", MethodOf<Component, Ref<GameObject>, Path, Path>(GOHelper::Create))
      .Method("GetSiblingIndex", MethodOf<Component, int, Path>(GOHelper::GetSiblingIndex))
      .Method("SetActive", WithParameters<Ref<Component>, bool>(GOHelper::SetActive),
              reflect::TakesDestroyed())
      .Method("SetLocal",
              [](Component& self, Component& other) { GOHelper::SetLocal(self, other); })
      .Method("SetLocalZ", MethodOf<Component, void, float>(GOHelper::SetLocalZ))
      .Method("ToAnchored", MethodOf<Component, Vector3, Vector3>(GOHelper::ToAnchored));

  AddSiblingHelpers<GameObject>(registry);
  AddSiblingHelpers<Behaviour>(registry);

  registry.Extend<Transform>()
      .Method("Create", MethodOf<Transform, Ref<GameObject>, const Template&>(GOHelper::Create))
      .Method("SetAnchor", GOHelper::SetAnchor)
      .Method("GetLocalCorners", &Transform::GetLocalCorners)
      .Method("GetWorldCorners", &Transform::GetWorldCorners);
}

void DescribeRectTransformHelper(Registry& registry) {
  auto helper = registry.Class<RectTransformHelper>("RectTransformHelper");
  const auto offer = [&](std::string_view name, auto operation) {
    helper.Function(name, operation);
    registry.Extend<Transform>().Method(name, operation);
  };
  offer("SetFull", RectTransformHelper::SetFull);
  offer("GetLeft", RectTransformHelper::GetLeft);
  offer("GetTop", RectTransformHelper::GetTop);
  offer("SetLeft", RectTransformHelper::SetLeft);
  offer("SetRight", RectTransformHelper::SetRight);
  offer("SetTop", RectTransformHelper::SetTop);
  offer("SetBottom", RectTransformHelper::SetBottom);
}

}  // namespace

void DescribeSceneHelpers(Registry& registry) {
  DescribeGOHelper(registry);
  DescribeRectTransformHelper(registry);

  registry.Class<SafeScreenSize>("SafeScreenSize")
      .StaticField("safeArea", &SafeScreenSize::safeArea)
      .Function("Init", SafeScreenSize::Init)
      .Function("IsLikeiPhoneX", SafeScreenSize::IsLikeiPhoneX)
      .Function("SetSize", WithParameters<Camera&>(SafeScreenSize::SetSize))
      .Function("SetSize", WithParameters<std::string_view>(SafeScreenSize::SetSize));

  registry.Class<AnimationHelper>("AnimationHelper")
      .Function("Play", AnimationHelper::Play, reflect::TakesDestroyed())
      .Function("PlayAsync", AnimationHelper::PlayAsync, reflect::TakesDestroyed())
      .Function("PlayAsyncCoroutine", AnimationHelper::PlayAsyncCoroutine,
                reflect::TakesDestroyed());

  registry.Extend<Animation>()
      .Method("Play", AnimationHelper::Play, reflect::TakesDestroyed())
      .Method("PlayAsync", AnimationHelper::PlayAsync, reflect::TakesDestroyed())
      .Method("GetState", Extensions::GetState);
}

}  // namespace rivelane
