// The components that swap something of their object for its namesake in the bundle
// "localization/<language>/<folder>". Where there is none, what they started with comes back.
#pragma once

#include <string>

#include "engine/assets/template.h"
#include "engine/canvas/image.h"
#include "engine/motion/animator.h"
#include "ui/localization/language_follower.h"

namespace rivelane {

class LocalizeMaterialComponent final : public LanguageFollower {
 public:
  LocalizationType _resourceType = LocalizationType::common;

 private:
  void OnCreate() override;
  void ApplyLanguage() override;

  Ref<Image> _image;
  Shared<Material> _matDefault;
};

class LocalizeAnimationComponent final : public LanguageFollower {
 public:
  LocalizationType _resourceType = LocalizationType::common;

 private:
  void OnCreate() override;
  void ApplyLanguage() override;

  Ref<Animator> _animator;
  Shared<AnimatorOverrideController> _aniControllerDefault;
};

// Its folder is "prefabs". The first object is never destroyed: while another stands in for it, it
// is kept hidden below this component's own.
class LocalizePrefabComponent final : public LanguageFollower {
 public:
  static constexpr std::string_view _attachName = "__defalut__";

  Ref<GameObject> _goTargetObject;  // The one that is shown.

 private:
  void OnCreate() override;
  void ApplyLanguage() override;

  void ChangeTo(const Template& localized);
  void ChangeToDefault();

  Ref<GameObject> _goDefault;
  Ref<Transform> _parent;
};

}  // namespace rivelane
