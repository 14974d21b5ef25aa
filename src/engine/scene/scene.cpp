/*
 * Keeps the scene's objects, and puts off most changes until the frame is over. Destroy marks its
 * target and queues it, and Load leaves a template waiting. EndFrame destroys what is queued,
 * swaps in the waiting scene and only then frees the dead. An object is owned by the map from Own
 * until Bury moves it to the dead.
 */
#include "engine/scene/scene.h"

#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/immortal.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/scene/clone.h"

namespace rivelane {
namespace {

// `objects` and then `dead` own the objects. `roots` holds plain pointers in sibling order, and
// `doomed` may refer to something already gone.
struct SceneState {
  std::unordered_map<Object::Id, std::unique_ptr<GameObject>> objects;
  std::vector<Transform*> roots;
  std::vector<Ref<Object>> doomed;
  // Expired, but kept until the frame is over: a method of theirs may still be on the stack.
  std::vector<std::unique_ptr<Object>> dead;
  Shared<Template> next_scene;
};

// Searches depth first, each parent before its children, and an inactive object hides all below
// it. If `rest` leads nowhere or to something inactive, a matching name does not end the search:
// it goes on below that object, then beside it.
Ref<Transform> FindActive(std::span<Transform* const> level, std::string_view name,
                          std::string_view rest) {
  for (Transform* transform : level) {
    if (!transform->GetGameObject().IsActiveSelf()) continue;
    if (transform->GetName() == name) {
      const Ref<Transform> found = transform->Find(rest);
      if (found && found->GetGameObject().IsActiveInHierarchy()) return found;
    }
    if (const auto found = FindActive(transform->PeekChildren(), name, rest)) return found;
  }
  return nullptr;
}

void DestroyDoomed() {
  // If a destruction queues more, they land in the emptied list and not in the one being walked,
  // and the loop takes them next.
  for (auto& doomed = Immortal<SceneState>().doomed; !doomed.empty();) {
    for (const Ref<Object>& target : std::exchange(doomed, {})) Scene::DestroyImmediate(target);
  }
}

// A copy, since destroying or reparenting a root changes the list during the walk.
std::vector<Ref<Transform>> RootsNow() {
  const auto roots = Scene::PeekRoots();
  return {roots.begin(), roots.end()};
}

}  // namespace

void Scene::CheckDestroyable(const Ref<Object>& target) {
  if (dynamic_cast<Transform*>(target.Get())) {
    throw ArgumentError("a transform cannot be destroyed without its object");
  }
  if (const auto* object = dynamic_cast<GameObject*>(target.Get())) {
    object->CheckNotKept("cannot be destroyed");
  } else if (const auto* component = dynamic_cast<Component*>(target.Get());
             component && component->kept_for_the_process_) {
    component->GetGameObject().CheckNotKept("none of its own components can be destroyed");
  }
}

Ref<GameObject> Scene::Find(std::string_view path) {
  const std::string_view name = path.substr(0, path.find('/'));
  // The rest keeps its slash: "Canvas/Panel" gives "Canvas" and "/Panel", and Transform::Find
  // skips the empty piece before the slash.
  const Ref<Transform> found = FindActive(Roots(), name, path.substr(name.size()));
  return found ? &found->GetGameObject() : nullptr;
}

void Scene::Destroy(Ref<Object> target) {
  // Checked here as well, so that a refusal reaches the caller and not the end of the frame.
  CheckDestroyable(target);
  if (auto* object = dynamic_cast<GameObject*>(target.Get())) object->doomed_ = true;
  if (auto* component = dynamic_cast<Component*>(target.Get())) component->doomed_ = true;
  Immortal<SceneState>().doomed.push_back(target);
}

bool Scene::IsDoomed(const GameObject& object) {
  if (object.doomed_) return true;
  const Ref<Transform> parent = object.GetTransform().GetParent();
  return parent && IsDoomed(parent->GetGameObject());
}

bool Scene::IsDoomed(const Component& component) {
  return component.doomed_ || IsDoomed(component.GetGameObject());
}

void Scene::DestroyImmediate(Ref<Object> target) {
  CheckDestroyable(target);
  if (auto* object = dynamic_cast<GameObject*>(target.Get())) {
    object->Dismantle();
  } else if (auto* component = dynamic_cast<Component*>(target.Get())) {
    component->GetGameObject().Dismantle(*component);
  }
}

void Scene::KeepForTheProcess(GameObject& object) {
  if (object.GetTransform().GetParent()) object.GetTransform().SetParent(nullptr, true);
  object.survives_scene_loads_ = object.kept_for_the_process_ = true;
  for (const auto& component : object.components_) component->kept_for_the_process_ = true;
}

void Scene::Load(std::string_view name) {
  const std::string path = fmt::format("Scenes/{}", name);
  const Shared<Template> scene = Resources::Load<Template>(path);
  if (!scene)
    throw ArgumentError(fmt::format("there is no scene \"{}\" among the resources", path));
  Immortal<SceneState>().next_scene = scene;
}

GameObject& Scene::Place(GameObject& dormant, Ref<Transform> parent) {
  try {
    dormant.GetTransform().SetParent(parent, false);
  } catch (const std::exception&) {
    DestroyImmediate(dormant);
    throw;
  }
  return dormant;
}

std::size_t Scene::CountObjects() { return Immortal<SceneState>().objects.size(); }

std::vector<Transform*>& Scene::Roots() { return Immortal<SceneState>().roots; }

GameObject& Scene::Own(std::unique_ptr<GameObject> object) {
  const Object::Id id = object->GetInstanceID();
  return *(Immortal<SceneState>().objects[id] = std::move(object));
}

void Scene::Bury(GameObject& object) {
  // Extracting hands over the ownership without running the destructor. The object must still be
  // in the map, since an empty node has no value to move.
  Bury(std::move(Immortal<SceneState>().objects.extract(object.GetInstanceID()).mapped()));
}

void Scene::Bury(std::unique_ptr<Object> object) {
  Immortal<SceneState>().dead.push_back(std::move(object));
}

void Scene::EndFrame() {
  auto& state = Immortal<SceneState>();
  DestroyDoomed();

  // The request is cleared before any object is touched, so a Load made during the swap stays for
  // the next frame.
  if (const Shared<Template> scene = std::exchange(state.next_scene, nullptr)) {
    for (const Ref<Transform>& root : RootsNow()) {
      if (root && !root->GetGameObject().survives_scene_loads_)
        DestroyImmediate(root->GetGameObject());
    }
    GameObject& holder = CloneDormant(scene->Root());
    for (const Ref<Transform>& root : holder.GetTransform().GetChildren()) {
      if (root) root->SetParent(nullptr, false);
    }
    DestroyImmediate(holder);
    DestroyDoomed();
  }

  // Freeing one may let go of a template, whose objects then join the dead.
  while (!state.dead.empty()) std::exchange(state.dead, {}).clear();
}

void Scene::DestroyAll() {
  // Kept objects are roots, so clearing the flag on the roots is enough for DestroyImmediate to
  // accept them.
  for (Transform* root : Roots()) root->GetGameObject().kept_for_the_process_ = false;
  for (const Ref<Transform>& root : RootsNow()) {
    if (root) DestroyImmediate(root->GetGameObject());
  }
  // Dropped, or EndFrame would fill the scene again.
  Immortal<SceneState>().next_scene = nullptr;
  EndFrame();
}

}  // namespace rivelane
