/*
 * Copies a tree of objects in two passes. The first makes the objects and components and records
 * the twin of each original; the second copies the fields and turns references within the tree
 * into references to the twins. The copy stays dormant throughout, so no hook sees it half built,
 * and an exception in either pass destroys it. Instantiate then has Scene::Place bring it to life.
 */
#include "engine/scene/clone.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/scene.h"
#include "reflect/access.h"

namespace rivelane {
namespace {

class Cloner {
 public:
  // Makes the objects and their components, with no fields set: a field may refer to any of them.
  void CopyStructure(const GameObject& original, GameObject& copy) {
    copy.layer = original.layer;
    copy.SetActive(original.IsActiveSelf());
    copies_[&original] = copy;
    for (const auto& component : original.PeekComponents()) {
      const reflect::Type& type = ClassOf(*component);
      // A new object already has its transform, so that one is paired with the original's instead
      // of being added.
      const bool is_transform = component.get() == &original.GetTransform();
      if (!is_transform && !type.spawn) continue;
      Component& twin = is_transform ? copy.GetTransform() : *copy.AddComponent(type);
      copies_[component.get()] = twin;
      components_.emplace_back(*component, twin);
    }
    for (const Transform* child : original.GetTransform().PeekChildren()) {
      CopyStructure(child->GetGameObject(),
                    GameObject::Create(child->GetName(), copy.GetTransform()));
    }
  }

  void CopyAllFields() const {
    for (const auto& [original, copy] : components_) CopyFields(original, copy);
  }

 private:
  void CopyFields(const Value& original, const Value& copy) const {
    for (const reflect::Member* field : original.GetType()->StoredFields()) {
      reflect::Set(*field, copy, Remapped(reflect::Get(*field, original)));
    }
  }

  Value Remapped(const Value& value) const {
    const reflect::Type* type = value.GetType();
    if (!type) return value;
    if (value.GetKind() == reflect::Kind::Object) {
      const auto copy = copies_.find(value.Raw<Value::ObjectHandle>().ref.Get());
      // A null reference, or one that leads outside the tree, is not in the map and is passed on
      // unchanged.
      return copy == copies_.end() ? value : copy->second;
    }
    if (!type->create || type->IsA(reflect::TypeOf<Asset>())) return value;

    // Records and collections are rebuilt part by part, since references may sit inside them: a
    // list that holds a child's transform comes out holding that transform's twin.
    Value copy = type->create();
    if (type->is_record) {
      CopyFields(value, copy);
    } else {
      for (const auto& [key, element] : reflect::Entries(value)) {
        reflect::SetElement(copy, key, Remapped(element));
      }
    }
    return copy;
  }

  std::unordered_map<const Object*, Value> copies_;
  std::vector<std::pair<Value, Value>> components_;
};

}  // namespace

GameObject& CloneDormant(const GameObject& original) {
  GameObject& copy = GameObject::CreateDormant(original.name);
  try {
    Cloner cloner;
    cloner.CopyStructure(original, copy);
    cloner.CopyAllFields();
  } catch (const std::exception&) {
    Scene::DestroyImmediate(copy);
    throw;
  }
  return copy;
}

Ref<GameObject> Instantiate(const GameObject& original, Ref<Transform> parent) {
  GameObject& copy = CloneDormant(original);
  // Renamed before it is placed, so that its first hooks already see the final name.
  copy.name += "(Clone)";
  return Scene::Place(copy, parent);
}

}  // namespace rivelane
