// Copying a tree of objects. What is copied of a component is what its description calls a field.
#pragma once

#include "engine/scene/game_object.h"

namespace rivelane {

// A copy outside the scene. A reference to something inside the original leads to the copy of that
// thing; any other reference, and every asset, is shared. A component with no description is left
// out.
GameObject& CloneDormant(const GameObject& original);

// A live copy named "<name>(Clone)", placed under `parent` as the original is under its own. Null
// if one of its own hooks has destroyed it.
Ref<GameObject> Instantiate(const GameObject& original, Ref<Transform> parent = nullptr);

}  // namespace rivelane
