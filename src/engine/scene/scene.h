// The one scene: it owns every object, finds them, destroys them, and is replaced by a load.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace rivelane {

class Scene {
 public:
  static std::span<Transform* const> PeekRoots() { return Roots(); }

  // The first active object whose own name, or that with its parents' before it, is `path`.
  static Ref<GameObject> Find(std::string_view path);

  // Those on active objects, in the order of the tree.
  template <class T>
  static std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found;
    for (const Transform* root : Roots()) {
      const GameObject& object = root->GetGameObject();
      if (object.IsActiveSelf()) object.CollectBelow(found, Inactive::Skip);
    }
    return found;
  }

  // Each takes an object, with all below it, or a component other than a transform, and ignores
  // one that is already gone. Destroy waits for the end of the frame.
  static void Destroy(Ref<Object> target);
  static void DestroyImmediate(Ref<Object> target);
  // Whether Destroy was asked for it, or for an object above it, in this frame. Such a one is still
  // there until the frame ends, but no longer for the pointer.
  static bool IsDoomed(const GameObject& object);
  static bool IsDoomed(const Component& component);

  // For as long as it is a root.
  static void DontDestroyOnLoad(GameObject& object) { object.survives_scene_loads_ = true; }

  // For the whole process, for an object that carries what others rely on never to go. It is made a
  // root, and from then on destroying it or a component that it has now, deactivating it and giving
  // it a parent are refused with an ArgumentError; a component added later may go. Asked again, it
  // keeps the components that have come since too. Only the engine's end takes it away.
  static void KeepForTheProcess(GameObject& object);

  // At the end of the frame, replaces the objects by those of the resource "Scenes/<name>". A scene
  // that is missing or does not read throws here, and nothing changes.
  static void Load(std::string_view name);

  // Brings a dormant object into the scene, or destroys it if `parent` refuses it.
  static GameObject& Place(GameObject& dormant, Ref<Transform> parent);

  // Dormant ones included.
  static std::size_t CountObjects();

 private:
  friend class Engine;
  friend class GameObject;
  friend class Transform;

  static std::vector<Transform*>& Roots();
  static GameObject& Own(std::unique_ptr<GameObject> object);
  static void Bury(GameObject& object);
  static void Bury(std::unique_ptr<Object> object);
  static void CheckDestroyable(const Ref<Object>& target);

  // Carries out the destructions and the load that were asked for, and frees the dead.
  static void EndFrame();
  static void DestroyAll();
};

}  // namespace rivelane
