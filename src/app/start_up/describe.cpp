/*
 * Registers StartUp with the reflection registry under the name "Ostrand.StartUp". The fields are
 * passed by address, so a registered name stands for the same static variable that the C++ code
 * uses. The functions are StartUp's own, except SetLoadedPercent, which is written here. A Names
 * call follows the function whose parameters it lists, so the two have to stay together when
 * entries are moved.
 */
#include "app/start_up/describe.h"

#include "app/start_up/start_up.h"
#include "protocol/messages.h"
#include "reflect/registry.h"

namespace rivelane {

void DescribeStartUp(reflect::Registry& registry) {
  registry.Class<StartUp>("Ostrand.StartUp")
      .StaticField("IntroGo", &StartUp::IntroGo)
      .StaticField("GroupButtonRootGo", &StartUp::GroupButtonRootGo)
      .StaticField("LoadingSlider", &StartUp::LoadingSlider)
      .StaticField("LoadingText", &StartUp::LoadingText)
      .StaticField("TargetLoadPercent", &StartUp::TargetLoadPercent)
      .StaticField("ClickedBtn", &StartUp::ClickedBtn)
      .StaticField("ClickedFBConnect", &StartUp::ClickedFBConnect)
      .StaticField("IsRunningTutorial", &StartUp::IsRunningTutorial)
      .StaticField("NeedToShowGDPR", &StartUp::NeedToShowGDPR)
      .StaticField("SocketLoginRes", &StartUp::SocketLoginRes)
      .Function("CreateIntroScene", StartUp::CreateIntroScene)
      .Function("SetTitle", StartUp::SetTitle)
      .Names("transform")
      .Function("FadeIn", StartUp::FadeIn)
      .Names("introTransform")
      .Function("ConfigDownload", StartUp::ConfigDownload)
      .Function("OpenErrorPopup", StartUp::OpenErrorPopup)
      .Names("titleKey, messageKey")
      .Function("WaitForLoadedLocalization", StartUp::WaitForLoadedLocalization)
      .Function("SetLoadedPercent",
                [](float percent, const std::optional<std::string>& /*text*/) {
                  // Stores the target only; neither LoadingSlider nor LoadingText is touched here.
                  StartUp::TargetLoadPercent = percent;
                })
      .Names("percent, text");
}

}  // namespace rivelane
