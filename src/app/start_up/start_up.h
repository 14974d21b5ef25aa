// The first thing that the player sees: the intro, and behind it the download of the configuration.
// The scripts call both at the start of their boot, and remove the intro when they are ready.
#pragma once

#include "engine/events/slider.h"
#include "engine/scene/game_object.h"
#include "engine/text/text.h"
#include "protocol/messages_fwd.h"

namespace rivelane {

class StartUp {
 public:
  // Behind all else on "MainCanvas".
  static void CreateIntroScene();
  // Puts the selected language's logo into an intro.
  static void SetTitle(Transform& intro);
  static Routine FadeIn(Ref<Transform> introTransform);

  // Ends only when a download has succeeded. After every five failures it waits for the player to
  // close the error popup.
  static Routine ConfigDownload();
  static Routine OpenErrorPopup(int titleKey, int messageKey);
  // Gives the language's font bundle ten seconds to arrive, and has the texts refreshed.
  static Routine WaitForLoadedLocalization();

  static inline Ref<GameObject> IntroGo;
  static inline Ref<GameObject> GroupButtonRootGo;

  // The scripts' own, except that a new intro clears the first three.
  static inline bool ClickedBtn = false;
  static inline bool ClickedFBConnect = false;
  static inline bool IsRunningTutorial = false;
  static inline bool NeedToShowGDPR = false;
  static inline float TargetLoadPercent = 0;
  static inline Ref<Slider> LoadingSlider;
  static inline Ref<TextGraphic> LoadingText;
  static inline Shared<Protobuf::LoginRes> SocketLoginRes;
};

}  // namespace rivelane
