/*
 * Builds the intro, fades its cover away and downloads the configuration with retries.
 * CreateIntroScene fills the static references and starts FadeIn as a coroutine of its own.
 * ConfigDownload runs apart from them; when downloads keep failing it goes through OpenErrorPopup,
 * which first waits in WaitForLoadedLocalization. The fade and the font wait both measure real
 * time rather than counting frames.
 */
#include "app/start_up/start_up.h"

#include <algorithm>

#include "base/format.h"
#include "engine/canvas/canvas_group.h"
#include "engine/core/player_prefs.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "foundation/assets/assets.h"
#include "foundation/debug.h"
#include "foundation/messenger.h"
#include "foundation/routines/coroutine_ex.h"
#include "foundation/scene/go_helper.h"
#include "host/network/config.h"
#include "host/version.h"
#include "ui/localization/localize_manager.h"
#include "ui/popups/popup.h"

namespace rivelane {
namespace {

// Opacity falls by 3 a second, so the fade lasts a third of a second.
constexpr double kFadePerSecond = 3;
constexpr double kFontBundleSeconds = 10;

constexpr int kDownloadsInARow = 5;
constexpr int kNoConnectionTitleKey = 50;
constexpr int kNoConnectionMessageKey = 60;
constexpr int kTemplatesOwnText = -1;

// Any language other than the two Chinese ones gets the English logo.
std::string_view LogoOf(Language language) {
  if (language == Language::ChineseTraditional) return "intro/poker_CNT";
  return language == Language::ChineseSimplified ? "intro/poker_CNS" : "intro/poker_ENG";
}

// A child that is not found is skipped, so callers need no check for it.
void SetActive(Transform& intro, std::string_view path, bool active) {
  if (const Ref<GameObject> child = GOHelper::FindObject(intro, path)) child->SetActive(active);
}

}  // namespace

void StartUp::CreateIntroScene() {
  IntroGo = Assets::Instantiate("intro/Intro", Scene::Find("MainCanvas")->GetTransform());
  IntroGo->name = "Intro";
  Transform& intro = IntroGo->GetTransform();
  intro.SetAsFirstSibling();
  SetTitle(intro);

  const bool christmas = PlayerPrefs::GetInt("IsChristmas") > 0;
  SetActive(intro, "Fx/Fx_Snow", christmas);
  SetActive(intro, "Title_Intro/BG/Intro_title_main/acc", christmas);

  // Static fields outlive an intro, so what an earlier one left behind is cleared here.
  ClickedBtn = ClickedFBConnect = IsRunningTutorial = false;
  GroupButtonRootGo = GOHelper::FindObject(intro, "Title_Intro/BG/Bottom/Group_Button");
  GroupButtonRootGo->SetActive(false);
  GOHelper::Get<Text>(intro, "Title_Intro/BG/Bottom/Text_Version")
      ->SetText(Format("Ver. {0}", CurrentBundleVersion::version));
  SetActive(intro, "Title_Intro/BG/Bottom/Slider_Loading", false);

  CoroutineExHelper::Start(FadeIn(intro));
}

void StartUp::SetTitle(Transform& intro) {
  const Language language = LocalizeManager::GetSelectedLanguage();
  SetActive(intro, "Title_Intro/BG/Intro_title_main", true);
  SetActive(intro, "Title_Intro/BG/Intro_title_sub",
            language != Language::ChineseSimplified && language != Language::ChineseTraditional);
  Assets::Instantiate(LogoOf(language),
                      GOHelper::Find(intro, "Title_Intro/BG/Intro_title_main/main/poker"));
}

Routine StartUp::FadeIn(Ref<Transform> introTransform) {
  const Ref<CanvasGroup> cover = GOHelper::Get<CanvasGroup>(introTransform, "Dimm");
  cover->alpha = 1;
  co_yield kNextFrame;  // The frame that built the intro was a long one.

  // Taken after the long frame, so that frame's length does not count as fading time.
  const double start = Time::RealtimeSinceStartup();
  for (double faded = 0; faded < 1;) {
    co_yield kNextFrame;
    // The intro may have been destroyed during the yield, and the cover with it.
    if (!cover) co_return;
    // After 0.1 seconds faded is 0.3 and alpha 0.7. The limit of 1 makes the last alpha exactly 0
    // and ends the loop.
    faded = std::min(kFadePerSecond * (Time::RealtimeSinceStartup() - start), 1.0);
    cover->alpha = static_cast<float>(1 - faded);
  }
}

Routine StartUp::ConfigDownload() {
  for (;;) {
    // A success at any attempt ends the whole routine. Only five failures in a row lead to the
    // popup, and then the count starts again from 0.
    for (int attempt = 0; attempt < kDownloadsInARow; ++attempt) {
      co_yield Config::Download();
      if (Config::Error == Config::ErrorType::None) co_return;
    }
    co_yield OpenErrorPopup(kNoConnectionTitleKey, kNoConnectionMessageKey);
  }
}

Routine StartUp::OpenErrorPopup(int titleKey, int messageKey) {
  // The popup's texts may need the font bundle, so this wait has to come before the popup is made.
  co_yield WaitForLoadedLocalization();
  const Routine popup =
      Popup::OpenErrorPopup(titleKey, messageKey, kTemplatesOwnText, std::nullopt);
  co_yield popup;
}

Routine StartUp::WaitForLoadedLocalization() {
  if (!LocalizeManager::IsNecessaryDownload()) co_return;

  const std::string bundle = LocalizeManager::GetAssetBundleName();
  const double deadline = Time::RealtimeSinceStartup() + kFontBundleSeconds;
  while (!AssetBundles::IsDownloaded(bundle) && Time::RealtimeSinceStartup() < deadline) {
    co_yield kNextFrame;
  }
  if (!AssetBundles::IsDownloaded(bundle)) Debug::Log(bundle + "????????");
  // Reached on arrival and on timeout alike, so listeners are told either way. Only the early
  // return above publishes nothing.
  Messenger::Global().Publish<LocalizeManager::ChangedLanguageEvent>();
}

}  // namespace rivelane
