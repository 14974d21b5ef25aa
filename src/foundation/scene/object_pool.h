// Clones of templates for callers that give them back when they are done. It keeps nothing: each
// Pop makes a new object, and Push destroys it.
#pragma once

#include <string_view>

#include "engine/scene/game_object.h"

namespace rivelane {

// A missing template gives null and an information line.
class ObjectPool {
 public:
  static Ref<GameObject> Pop(std::string_view path);
  // Normalized under the parent.
  static Ref<GameObject> Pop(std::string_view path, Ref<Transform> parent);
  static Ref<GameObject> PopFromAssetBundles(std::string_view path, std::string_view name);

  // At the end of the frame. Null is ignored.
  static void Push(Ref<GameObject> go);

  static void Reserve(std::string_view path, int count);
  static void Clear() {}
};

}  // namespace rivelane
