// The base of a component of which there should be one: `class Tips : public
// ComponentSingleton<Tips>`. Main thread only.
#pragma once

#include <string>
#include <utility>

#include "base/strings.h"
#include "base/type_name.h"
#include "engine/core/application.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"

namespace rivelane {

template <class T>
class ComponentSingleton : public Behaviour {
 public:
  // The first active one in the scene, or else a new one on an object that survives scene loads.
  // Null once one has been destroyed, and none is made while the application quits.
  static Ref<T> Instance() {
    if (applicationIsQuitting) return nullptr;
    if (_instance) return _instance;

    if (const auto found = Scene::FindComponents<T>(); !found.empty()) {
      _instance = found.front();
    } else if (!Application::IsQuitting()) {
      GameObject& object =
          GameObject::Create("(singleton) " + ReplaceAll(TypeName(typeid(T)), "::", "."));
      Scene::DontDestroyOnLoad(object);
      _instance = object.AddComponent<T>();
    }
    return _instance;
  }

  static void SetInstanceName(std::string strName) {
    if (_instance) _instance->GetGameObject().name = std::move(strName);
  }

  // Gives up the place, without destroying anything.
  virtual void Terminate() { _instance = nullptr; }

  void RemoveObject(std::string_view /*msg*/ = {}) {
    Terminate();
    Scene::Destroy(GetGameObject());
  }

 protected:
  // A class that wants a successor overrides this with a call of Terminate.
  void OnDestroy() override { applicationIsQuitting = true; }

 private:
  static inline Ref<T> _instance;
  static inline bool applicationIsQuitting = false;
};

}  // namespace rivelane
