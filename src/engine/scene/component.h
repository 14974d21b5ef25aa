// A part of a scene object. Its fields are set first; OnCreate runs once the object is active.
#pragma once

#include <string>

#include "reflect/ref.h"

namespace rivelane {

class GameObject;
class Transform;

class Component : public Object {
 public:
  // Not yet in the constructor.
  GameObject& GetGameObject() const { return *game_object_; }
  Transform& GetTransform() const;
  const std::string& GetName() const;

  // The first T on the same object. Defined in game_object.h.
  template <class T>
  Ref<T> GetComponent() const;

 protected:
  Component() = default;

  // A failure in any hook goes to the exception log, and any hook may destroy anything.
  virtual void OnCreate() {}
  virtual void OnDestroy() {}  // Only after OnCreate.

  // Notices for layout and drawing, from OnCreate on. They come in the middle of a change to the
  // tree: note that there is work to do, and do it later.
  virtual void OnRectChanged() {}       // The size or the pivot.
  virtual void OnChildRectChanged() {}  // That of a direct child.
  virtual void OnParentChanged() {}     // Its own, or that of an ancestor.
  virtual void OnChildrenChanged() {}   // One came, went, moved, or was switched on or off.

 private:
  friend class Behaviour;
  friend class GameObject;
  friend class Scene;
  friend class Transform;

  enum class Stage { Added, Creating, Created, Destroying };

  // Runs the hooks that the object's present state calls for. Each hook can change that state, so
  // this looks again instead of being told, and is harmless to repeat.
  virtual void Settle();
  void Retire();

  GameObject* game_object_ = nullptr;
  Stage stage_ = Stage::Added;
  bool doomed_ = false;
  bool kept_for_the_process_ = false;  // It was on its object when that was kept so.
};

}  // namespace rivelane
