// Shows, in the image on its object, the language's version of the sprite that the image came with.
#pragma once

#include <string>

#include "engine/canvas/image.h"
#include "ui/localization/language_follower.h"

namespace rivelane {

class LocalizeSpriteComponent final : public LanguageFollower {
 public:
  // Makes `sprite` the one whose versions are shown. Null is ignored.
  void ChangeSprite(const Shared<Sprite>& sprite);

  bool IsFixed = false;  // Then it changes nothing.
  LocalizationType _resourceType = LocalizationType::common;

  Ref<rivelane::Image> Image;
  Shared<Sprite> DefaultSprite;
  std::string SpriteName;

 private:
  void OnCreate() override { FollowLanguage(); }
  void ApplyLanguage() override;

  bool FindImage();
  void SetDefault(const Shared<Sprite>& sprite);
};

}  // namespace rivelane
