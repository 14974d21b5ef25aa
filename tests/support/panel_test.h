// A fixture for widgets: the whole program, with one template on its main canvas.
#pragma once

#include <string_view>

#include "engine/scene/scene.h"
#include "support/script_test.h"

namespace rivelane {

class PanelTest : public ScriptTest {
 protected:
  // Puts a copy in the middle of the screen, where a unit is a pixel, in place of the last one.
  // Scripts know it as `panel`.
  void Show(std::string_view json) {
    Step();
    Scene::DestroyImmediate(panel_);
    panel_ = Build(json, Scene::Find("MainCanvas")->GetTransform());
    SetGlobal("panel", panel_);
    Step();
  }

  Transform& Place(std::string_view path) const { return *panel_->GetTransform().Find(path); }
  GameObject& Child(std::string_view path) const { return Place(path).GetGameObject(); }
  template <class T>
  T& Get(std::string_view path = {}) const {
    return *Child(path).GetComponent<T>();
  }

  Ref<GameObject> panel_;
};

// For a Vector2, up to rounding.
inline auto IsAt(float x, float y) {
  return testing::ResultOf(
      [](Vector2 point) { return std::pair(point.x, point.y); },
      testing::Pair(testing::FloatNear(x, 0.01F), testing::FloatNear(y, 0.01F)));
}

}  // namespace rivelane
