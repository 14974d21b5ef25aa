#include "platform/describe.h"

#include "platform/utilities/clip_board_helper.h"
#include "platform/utilities/in_app_review.h"
#include "platform/utilities/native_share.h"
#include "platform/utilities/status_bar_manager.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Registry;

void DescribeReview(Registry& registry) {
  using enum ReviewError;
  registry.Enum<ReviewError>("Device.ReviewError", {{"None", None},
                                                    {"Unavailable", Unavailable},
                                                    {"RequestFailed", RequestFailed},
                                                    {"LaunchFailed", LaunchFailed}});
  registry.Class<ReviewTicket>("Device.ReviewTicket");
  registry.Class<ReviewStep, Enumerator>("Device.ReviewStep")
      .ReadOnly("IsDone", &ReviewStep::IsDone)
      .ReadOnly("Error", &ReviewStep::Error)
      .ReadOnly("Ticket", &ReviewStep::Ticket);
  registry.Class<ReviewManager>("Device.ReviewManager")
      .Method("Request", &ReviewManager::Request)
      .Method("Launch", &ReviewManager::Launch);

  registry.Class<InAppReview>("InAppReview")
      .Function("Review", InAppReview::Review)
      .StaticField("rm", &InAppReview::rm);
}

}  // namespace

void DescribePlatformUtilities(Registry& registry) {
  DescribeReview(registry);

  registry.Class<StatusBarManager>("StatusBarManager")
      .Function("Show", StatusBarManager::Show)
      .Function("BarStyle", StatusBarManager::BarStyle)
      .Function("BarAnim", StatusBarManager::BarAnim)
      .Function("CheckFacebookApp", StatusBarManager::CheckFacebookApp);

  registry.Class<NativeShare>("NativeShare")
      .Function("Share", NativeShare::Share)
      .Function("SHARE", NativeShare::SHARE);

  registry.Class<ClipBoardHelper>("ClipBoard")
      .Function("SetClipBoard", ClipBoardHelper::SetClipBoard)
      .Function("GetClipBoard", ClipBoardHelper::GetClipBoard);
}

}  // namespace rivelane
