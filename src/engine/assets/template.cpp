/*
 * Wraps a tree of objects as an asset that can be copied, and destroys the tree at the end only if
 * it was taken over.
 */
#include "engine/assets/template.h"

#include "engine/scene/clone.h"
#include "engine/scene/scene.h"

namespace rivelane {

Shared<Template> Template::Owning(GameObject& root) { return MakeShared<Template>(root, true); }

Shared<Template> Template::Borrowing(GameObject& root) { return MakeShared<Template>(root, false); }

Template::Template(GameObject& root, bool owned) : root_(root), owned_(owned) { name = root.name; }

Template::~Template() {
  // A borrowed root belongs to the scene and stays there.
  if (owned_) Scene::DestroyImmediate(root_);
}

Ref<GameObject> Template::Instantiate(Ref<Transform> parent) const {
  return rivelane::Instantiate(Root(), parent);
}

}  // namespace rivelane
