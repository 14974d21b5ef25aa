/*
 * Puts the current language's version of a material, an animator controller or a whole object in
 * place of the default. Each OnCreate notes the default before it calls FollowLanguage, because
 * ApplyLanguage relies on it. Materials and controllers are looked up by the default's name,
 * objects by the name of the one now shown, so that name has to stay usable after a swap.
 */
#include "ui/localization/bundle_swappers.h"

#include <fmt/format.h>

#include "base/strings.h"
#include "engine/scene/scene.h"
#include "foundation/assets/asset_bundles.h"
#include "foundation/debug.h"

namespace rivelane {
namespace {

template <class T>
Shared<T> Localized(std::string_view folder, const std::string& name) {
  // Only the language is lowered: "Korean", "prefabs" and "Shop" give
  // "localization/korean/prefabs/Shop".
  const std::string language = ToLower(NameOf(LocalizeManager::CurrentLanguage()));
  return AssetBundles::Get<T>(fmt::format("localization/{}/{}/{}", language, folder, name));
}

}  // namespace

void LocalizeMaterialComponent::OnCreate() {
  _image = GetComponent<Image>();
  if (_image) _matDefault = _image->material;
  FollowLanguage();
}

void LocalizeMaterialComponent::ApplyLanguage() {
  constexpr std::string_view _className = "LocalizeMaterialComponent";
  if (!_image) return Debug::LogErr(_className, "Image 컴포넌트가 없다!!");
  if (!_image->material || !_matDefault) return Debug::LogErr(_className, "매터리얼 정보가 없다!!");

  const auto localized = Localized<Material>(FolderOf(_resourceType), _matDefault->name);
  _image->material = localized ? localized : _matDefault;
}

void LocalizeAnimationComponent::OnCreate() {
  _animator = GetComponent<Animator>();
  if (_animator && _animator->GetController()) {
    _aniControllerDefault = MakeShared<AnimatorOverrideController>(_animator->GetController());
  }
  FollowLanguage();
}

void LocalizeAnimationComponent::ApplyLanguage() {
  constexpr std::string_view _className = "LocalizeAnimationComponent";
  if (!_animator) return Debug::LogErr(_className, "애니메이터가 없다!!");
  if (!_animator->GetController() || !_aniControllerDefault) {
    return Debug::LogErr(_className, "애니메이터 clip 정보가 없다!!");
  }

  // The base is the controller found in OnCreate, so the name stays the same whatever the animator
  // runs now.
  const auto localized = Localized<AnimatorController>(FolderOf(_resourceType),
                                                       _aniControllerDefault->GetBase()->name);
  if (localized) {
    _animator->SetController(localized->Copy());
  } else {
    _animator->SetController(_aniControllerDefault);
  }
}

void LocalizePrefabComponent::OnCreate() {
  _goDefault = _goTargetObject;
  if (_goDefault) _parent = _goDefault->GetTransform().GetParent();
  FollowLanguage();
}

void LocalizePrefabComponent::ApplyLanguage() {
  if (!_goTargetObject) {
    return Debug::LogErr("LocalizePrefabComponent", "_goTargetObject is null!!");
  }
  if (!_goDefault) return;

  if (const auto localized = Localized<Template>("prefabs", _goTargetObject->name)) {
    ChangeTo(*localized);
  } else if (_goTargetObject != _goDefault) {
    ChangeToDefault();
  }
}

void LocalizePrefabComponent::ChangeTo(const Template& localized) {
  // Read first, since the shown object is about to be hidden or destroyed; its successor takes
  // over this state.
  const bool active = _goTargetObject->IsActiveSelf();
  if (_goTargetObject == _goDefault) {
    _goDefault->GetTransform().SetParent(GetTransform());
    // The mark is on the name only while the default is hidden; ChangeToDefault removes it.
    _goDefault->name += _attachName;
    _goDefault->SetActive(false);
  } else {
    Scene::DestroyImmediate(_goTargetObject);
  }
  _goTargetObject = localized.Instantiate(_parent);
  // The next lookup goes by this name, so a "(Clone)" left in it would end up in the path.
  _goTargetObject->name = ReplaceAll(_goTargetObject->name, "(Clone)", "");
  _goTargetObject->SetActive(active);
}

void LocalizePrefabComponent::ChangeToDefault() {
  const bool active = _goTargetObject->IsActiveSelf();
  Scene::DestroyImmediate(_goTargetObject);
  _goTargetObject = _goDefault;
  _goTargetObject->name = ReplaceAll(_goTargetObject->name, _attachName, "");
  _goTargetObject->SetActive(active);
}

}  // namespace rivelane
