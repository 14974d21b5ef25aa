// A tree of objects to make copies of. docs/templates.md shows how one is written.
#pragma once

#include "base/shared.h"
#include "engine/assets/asset.h"
#include "engine/scene/game_object.h"

namespace rivelane {

class Template final : public Asset {
 public:
  // Takes over a dormant tree, which goes when the template does.
  static Shared<Template> Owning(GameObject& root);
  // Lets an object of the scene stand in for a template, for as long as it lives.
  static Shared<Template> Borrowing(GameObject& root);

  Template(GameObject& root, bool owned);
  ~Template() override;

  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  // To read its components from. No hook of theirs has run.
  const GameObject& Root() const { return *root_; }

  // See Instantiate in scene/clone.h.
  Ref<GameObject> Instantiate(Ref<Transform> parent = nullptr) const;

 private:
  Ref<GameObject> root_;
  bool owned_;
};

}  // namespace rivelane
