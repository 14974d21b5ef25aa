/*
 * Finds the image on first need and keeps its sprite as the default, whose name serves to look up
 * the language's version. ChangeSprite runs FindImage before it sets a default, which a later
 * first search would overwrite.
 */
#include "ui/localization/localize_sprite_component.h"

#include "engine/scene/game_object.h"

namespace rivelane {

void LocalizeSpriteComponent::ChangeSprite(const Shared<Sprite>& sprite) {
  if (IsFixed || !FindImage() || !sprite) return;
  SetDefault(sprite);
  ApplyLanguage();
}

void LocalizeSpriteComponent::ApplyLanguage() {
  if (IsFixed || !FindImage() || SpriteName.empty()) return;
  const Shared<Sprite> localized = LocalizeManager::GetSprite(_resourceType, SpriteName);
  // The default also replaces a version left from the previous language.
  Image->SetSprite(localized ? localized : DefaultSprite);
}

bool LocalizeSpriteComponent::FindImage() {
  if (Image) return true;
  Image = GetComponent<rivelane::Image>();
  if (Image) SetDefault(Image->GetSprite());
  return static_cast<bool>(Image);
}

void LocalizeSpriteComponent::SetDefault(const Shared<Sprite>& sprite) {
  DefaultSprite = sprite;
  if (sprite) SpriteName = sprite->name;
}

}  // namespace rivelane
