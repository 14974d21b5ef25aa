/*
 * Turns a path into a fresh clone of a template, loaded from the assets or from an asset bundle,
 * and hands a returned object to the scene to be destroyed. The overload with a parent goes
 * through the plain Pop, which has then already logged a failed load.
 */
#include "foundation/scene/object_pool.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "foundation/assets/assets.h"
#include "foundation/debug.h"
#include "foundation/scene/go_helper.h"

namespace rivelane {

Ref<GameObject> ObjectPool::Pop(std::string_view path) {
  if (const auto original = Assets::Load<Template>(path)) return Assets::Instantiate(*original);
  Debug::Log(fmt::format("해당 경로에 프리팹이 없습니다. {}", path));
  return nullptr;
}

Ref<GameObject> ObjectPool::Pop(std::string_view path, Ref<Transform> parent) {
  const Ref<GameObject> clone = Pop(path);
  if (clone) {
    clone->GetTransform().SetParent(parent);
    GOHelper::Normalize(clone);
  }
  return clone;
}

Ref<GameObject> ObjectPool::PopFromAssetBundles(std::string_view path, std::string_view name) {
  if (const auto original = Assets::LoadAssetBundle<Template>(path, name)) {
    return Assets::Instantiate(*original);
  }
  Debug::Log(fmt::format("에셋번들에 프리팹이 없습니다. {}", path));
  return nullptr;
}

void ObjectPool::Push(Ref<GameObject> go) { Scene::Destroy(go); }

void ObjectPool::Reserve(std::string_view path, int count) {
  // Each clone goes straight back to Push, so none is left in stock. A count of zero or less does
  // nothing.
  for (int i = 0; i < count; ++i) Push(Pop(path));
}

}  // namespace rivelane
